/*
 * Appends a row or overwrites an existing one; when the overwrite changes the first cell of table
 * 0, the new value is first carried into the invoice and predecessor columns of all the tables.
 * The row limit and the row index are tested before the document is first changed.
 */
#include "document/apply_row.h"

#include <utility>

#include "core/field_rules.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"
#include "model/tool_rules.h"

namespace {

// Whole elements are compared, so renaming A1 to B turns "A1,A12" into "B,A12".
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
void renameReferences(const ToolRules& rules, Document& document, const Cell& oldId,
                      const Cell& newId) {
    const std::vector<InputTableRules>& tables = rules.tables;
    for (std::size_t index = 0; index < tables.size(); ++index) {
        for (Row& row : tableAt(document, static_cast<int>(index))) {
            if (const auto column = tables[index].invoiceColumn) {
                Cell& invoice = row.at(*column);
                if (invoice == oldId) invoice = newId;
            }
            if (const auto column = tables[index].predecessorColumn) {
                Cell& list = row.at(*column);
                list = renamedList(list, oldId, newId);
            }
        }
    }
}

}  // namespace

void applyRow(const ToolRules& rules, Document& document, int tableIndex, int rowIndex, Row row) {
    const InputTableRules& tableRules = rules.tables.at(static_cast<std::size_t>(tableIndex));
    checkRow(tableRules, row);
    Table& table = tableAt(document, tableIndex);
    if (rowIndex < 0) {
        // Only an append can exceed the limit; a replacement keeps the row count.
        if (table.size() >= tableRules.schema.rowLimit) failWith(RefusalRule::Limit);
        table.push_back(std::move(row));
        return;
    }
    Row& target = table.at(static_cast<std::size_t>(rowIndex));
    const Cell oldId = target.at(0);
    if (tableIndex == 0 && row.front() != oldId)
        renameReferences(rules, document, oldId, row.front());
    // Stored last, because the renaming still reads row.front(), which the move takes away. The
    // new row's own references stay as given.
    target = std::move(row);
}
