#pragma once
// What the three tools do differently, apart from their texts (which their
// profiles hold): one constant record per tool, looked up by its kind.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/table.h"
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
};

struct ToolRules {
    ToolKind tool;
    // The most rows of each input table.
    std::size_t rowLimit;
    // Where set, a document has safety days in this range, first on a line
    // of their own in a data file.
    std::optional<Range> safetyDays = std::nullopt;
    // Data file lines are tagged I (primary table) or P (secondary table).
    bool taggedLines;
    // One or two input tables.
    std::vector<InputTableRules> tables;
    // The first report column that holds figures; the IDs and names before it
    // are shown as they are.
    std::size_t firstFigureColumn;
    // The summary cards that show an amount of money.
    std::vector<std::size_t> moneyCards;
    // The figures of the engine's TOTAL line, one per summary card.
    std::size_t totalCount;
    std::vector<int> reportColumnWeights;
    void (*runEngine)(std::span<const RowView> input, Table& lines);
};

const ToolRules& rulesFor(ToolKind tool);
