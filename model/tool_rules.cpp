/*
 * Builds one constant record of rules for each tool and answers lookups on them. Each record joins
 * literals with a table schema, and a shared helper walks the schema to find where each kind of
 * column sits, so those places follow the schema. Callers get a record by reference and share it,
 * so nothing is rebuilt after the first lookup.
 */
#include "model/tool_rules.h"

#include <array>
#include <utility>

#include "core/engines.h"

namespace {

// A table's rules with its columns where its schema puts them.
InputTableRules tableRules(int index, const TableSchema& schema, Row newRow,
                           std::vector<int> columnWeights) {
    // The new row's cells and the weights go by position, in the order of the schema's columns.
    InputTableRules rules{.index = index,
                          .schema = schema,
                          .numberColumns = {},
                          .newRow = std::move(newRow),
                          .columnWeights = std::move(columnWeights)};
    // Number columns gather in schema order, each with its range. The other places hold one
    // column, so a kind met twice would keep the later one.
    for (std::size_t column = 0; column < schema.columns.size(); ++column) {
        switch (schema.columns[column].kind) {
            case ColumnKind::Name:
                rules.nameColumn = column;
                break;
            case ColumnKind::Number:
                rules.numberColumns.push_back({column, schema.columns[column].range});
                break;
            case ColumnKind::Predecessors:
                rules.predecessorColumn = column;
                break;
            case ColumnKind::InvoiceId:
                rules.invoiceColumn = column;
                break;
            case ColumnKind::Id:
                break;
        }
    }
    return rules;
}

ToolRules stockRules() {
    return {
        .tool = ToolKind::Stock,
        .id = "stock",
        .windowClass = u"AmbrelStock",
        .safetyDays = StockLimits::safetyDays,
        .tables = {tableRules(0, TableSchemas::stockItems, {"", "0", "1", "1", "1", "0"},
                              {202, 121, 137, 142, 152, 147})},
        .firstFigureColumn = 1,
        .moneyCards = {0},
        .totalCount = 3,
        .reportColumnWeights = {228, 145, 145, 160, 200},
        .runEngine = PurchasePlanEngine::run,
    };
}

// The index given to each table must match its position in the list and the number tableAt takes:
// 0 for invoices, 1 for payments.
ToolRules paymentRules() {
    return {
        .tool = ToolKind::Payments,
        .id = "payments",
        .windowClass = u"AmbrelPayments",
        .tables = {tableRules(0, TableSchemas::invoices, {"", "1"}, {400, 420}),
                   tableRules(1, TableSchemas::payments, {"", "", "1"}, {270, 260, 290})},
        .bankStatements = true,
        .firstFigureColumn = 1,
        .moneyCards = {0, 1, 2},
        .totalCount = 4,
        .reportColumnWeights = {156, 136, 133, 125, 140, 139},
        .runEngine = ReconciliationEngine::run,
    };
}

// The six report weights cover columns 0 to 5, the last being the timeline column.
ToolRules planRules() {
    return {
        .tool = ToolKind::Plan,
        .id = "plan",
        .windowClass = u"AmbrelPlan",
        .tables = {tableRules(0, TableSchemas::tasks, {"", "", "1", "-"}, {111, 300, 108, 300})},
        .firstFigureColumn = 2,
        .moneyCards = {},
        .totalCount = 3,
        .timelineColumn = 5,
        .reportColumnWeights = {77, 182, 114, 143, 145, 181},
        .runEngine = ScheduleEngine::run,
    };
}

}  // namespace

// The array's order must follow the values of ToolKind: Plan is 2 and picks the third record. A
// value outside the enumeration makes at() throw.
const ToolRules& rulesFor(ToolKind tool) {
    static const std::array<ToolRules, 3> rules{stockRules(), paymentRules(), planRules()};
    return rules.at(static_cast<std::size_t>(tool));
}

// A table without a tag matches nothing, so an empty tag gives no table instead of the first
// untagged one.
std::optional<int> tableOfTag(const ToolRules& rules, std::string_view tag) {
    for (const InputTableRules& table : rules.tables) {
        if (!table.schema.tag.empty() && table.schema.tag == tag) return table.index;
    }
    return std::nullopt;
}
