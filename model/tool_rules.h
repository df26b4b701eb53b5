#pragma once
// What the three tools do differently, apart from their texts (which their
// profiles hold): one constant record per tool, looked up by its kind.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/table.h"
#include "core/table_schema.h"
#include "core/tool_limits.h"
#include "model/document.h"

// A column of an input table that holds a whole number within a range.
struct NumberColumn {
    std::size_t column;
    Range range;
};

// What the rows of one input table hold and how the window shows them.
struct InputTableRules {
    // Its place in a document: 0 for the primary table, 1 for the secondary.
    int index;
    // Its columns, row limit and tag, as the engines read them; the columns
    // below are where the schema puts them.
    TableSchema schema;
    // Checked as a name: 1 to 48 UTF-16 units.
    std::optional<std::size_t> nameColumn = std::nullopt;
    std::vector<NumberColumn> numberColumns;
    // A list of task IDs, "-" for none.
    std::optional<std::size_t> predecessorColumn = std::nullopt;
    // The ID of an invoice of the primary table; a new row names the first one.
    std::optional<std::size_t> invoiceColumn = std::nullopt;
    // The cells a new row starts with.
    Row newRow;
    std::vector<int> columnWeights;

    // The cells of each of its rows.
    std::size_t width() const { return schema.columns.size(); }
};

struct ToolRules {
    ToolKind tool;
    // The tool's name in file names and on the command line ("stock"), and
    // the class name of its window.
    std::string_view id;
    std::u16string_view windowClass;
    // Where set, a document has safety days in this range, first on a line
    // of their own in a data file.
    std::optional<Range> safetyDays = std::nullopt;
    // One or two input tables.
    std::vector<InputTableRules> tables;
    // A bank statement's incoming payments can be added to a document.
    bool bankStatements = false;
    // The first report column that holds figures; the IDs and names before it
    // are shown as they are.
    std::size_t firstFigureColumn;
    // The summary cards that show an amount of money.
    std::vector<std::size_t> moneyCards;
    // The figures of the engine's TOTAL line, one per summary card.
    std::size_t totalCount;
    // Where set, the report list's column after the report's own, which
    // draws each task's days as a bar on the project's timeline; the tool
    // then also names its critical tasks and prints its page landscape.
    std::optional<std::size_t> timelineColumn = std::nullopt;
    std::vector<int> reportColumnWeights;
    void (*runEngine)(std::span<const RowView> input, Table& lines);

    // A data file's lines carry their table's tag.
    bool taggedLines() const { return !tables.front().schema.tag.empty(); }
};

const ToolRules& rulesFor(ToolKind tool);
// The table whose lines carry the tag, if any does.
std::optional<int> tableOfTag(const ToolRules& rules, std::string_view tag);
