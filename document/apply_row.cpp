#include "document/apply_row.h"

#include <utility>

#include "core/field_rules.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"

namespace {

constexpr std::size_t paymentInvoiceCell = 1;
constexpr std::size_t predecessorCell = 3;

Cell renamedList(const Cell& list, const Cell& oldId, const Cell& newId) {
    Cell result;
    result.reserve(list.size());
    for (const Cell& element : splitFields(list, ',')) {
        if (!result.empty()) result.push_back(',');
        result.append(element == oldId ? newId : element);
    }
    return result;
}

// A changed invoice or task ID takes the payments or predecessor lists that
// name it along.
void renameReferences(Document& document, const Cell& oldId, const Cell& newId) {
    switch (appState.tool) {
        case ToolKind::Payments:
            for (Row& payment : document.secondary) {
                Cell& invoice = payment.at(paymentInvoiceCell);
                if (invoice == oldId) invoice = newId;
            }
            return;
        case ToolKind::Plan:
            for (Row& task : document.primary) {
                Cell& list = task.at(predecessorCell);
                list = renamedList(list, oldId, newId);
            }
            return;
        case ToolKind::Stock:
            return;
    }
}

}  // namespace

void applyRow(Document& document, int tableIndex, int rowIndex, Row row) {
    checkRow(row, tableIndex);
    Table& table = tableAt(document, tableIndex);
    if (rowIndex < 0) {
        if (table.size() >= static_cast<std::size_t>(rowLimit())) failWithKey("limit");
        table.push_back(std::move(row));
        return;
    }
    Row& target = table.at(static_cast<std::size_t>(rowIndex));
    const Cell oldId = target.at(0);
    if (tableIndex == 0 && row.front() != oldId) renameReferences(document, oldId, row.front());
    target = std::move(row);
}
