/*
 * Accepts a row as titles only if no number column it reaches is blank or holds a digit.
 */
#include "document/header_row.h"

#include <algorithm>

#include "core/field_rules.h"

bool isHeaderRow(const CsvCells& cells, const std::vector<std::size_t>& numberColumns) {
    bool anyTitle = false;
    for (const std::size_t column : numberColumns) {
        if (column >= cells.size()) continue;
        const std::string_view cell = trimmedView(cells[column]);
        if (cell.empty() || std::ranges::any_of(cell, [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        anyTitle = true;
    }
    // A row too short to reach any number column is not a header.
    return anyTitle;
}
