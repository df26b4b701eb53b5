#include "document/report_builder.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "document/tsv_reader.h"
#include "document/user_message.h"

namespace {

// An engine's refusal names a row and column of the rows it was given: here
// the table, row and column of the document they came from.
Refusal placedInDocument(const ToolRules& rules, const Document& document, Refusal refusal) {
    if (!refusal.row) return refusal;
    // The safety days stand before the rows and belong to no table.
    const std::size_t first = rules.safetyDays ? 1 : 0;
    if (*refusal.row < first) {
        return Refusal{.rule = refusal.rule, .detail = std::move(refusal.detail)};
    }
    const std::size_t primaryRows = document.primary.size();
    const auto rowInTable = [&](std::size_t row) {
        row -= first;
        return row < primaryRows ? row : row - primaryRows;
    };
    refusal.table = *refusal.row - first < primaryRows ? 0 : 1;
    refusal.row = rowInTable(*refusal.row);
    if (refusal.otherRow) refusal.otherRow = rowInTable(*refusal.otherRow);
    // Tagged rows have the tag before the table's columns.
    if (rules.taggedLines() && refusal.column) {
        refusal.column = *refusal.column == 0 ? std::nullopt : std::optional(*refusal.column - 1);
    }
    return refusal;
}

// A report the engine did not write as it must is a fault of the program,
// not of the user's data.
void expectReport(bool condition) {
    if (!condition) throw std::logic_error("engine report out of shape");
}

// The engine's lines become the report: the header line dropped, the data
// lines the rows and the TOTAL line the totals. The lines are written into
// the rows themselves, so a build allocates its table once and frees none.
Report reportOf(const ToolRules& rules, std::span<const RowView> input) {
    Report report;
    Table& lines = report.rows;
    // The header, a line per row at most and the totals.
    lines.reserve(input.size() + 2);
    rules.runEngine(input, lines);
    expectReport(lines.size() >= 2 && lines.back().front() == "TOTAL");
    Row& total = lines.back();
    report.totals.assign(std::make_move_iterator(total.begin() + 1),
                         std::make_move_iterator(total.end()));
    expectReport(report.totals.size() == rules.totalCount);
    lines.pop_back();
    lines.erase(lines.begin());
    return report;
}

}  // namespace

TableView engineInputRows(const ToolRules& rules, const Document& document) {
    std::size_t cellCount = 1;
    for (const Table* table : {&document.primary, &document.secondary}) {
        for (const Row& row : *table) cellCount += row.size() + 1;
    }
    TableView rows(cellCount);
    if (rules.taggedLines()) {
        for (const Row& row : document.primary) rows.addRow(row, rules.tables[0].schema.tag);
        for (const Row& row : document.secondary) rows.addRow(row, rules.tables[1].schema.tag);
        return rows;
    }
    if (rules.safetyDays) rows.addRow({&document.safetyDays, 1});
    for (const Row& row : document.primary) rows.addRow(row);
    for (const Row& row : document.secondary) rows.addRow(row);
    return rows;
}

Report buildReport(const ToolRules& rules, const Document& document) {
    if (const auto range = rules.safetyDays) checkBoundedInteger(document.safetyDays, *range);
    const std::size_t totalCount = rules.totalCount;
    if (document.primary.empty()) {
        if (!document.secondary.empty()) failWith(RefusalRule::InvoiceFirst);
        Report report;
        report.totals.assign(totalCount, "0");
        return report;
    }
    TableView input = engineInputRows(rules, document);
    try {
        return reportOf(rules, input.rows());
    } catch (Refusal& refusal) {
        throw placedInDocument(rules, document, std::move(refusal));
    }
}
