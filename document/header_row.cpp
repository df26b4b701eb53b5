#include "document/header_row.h"

#include <algorithm>

#include "document/spreadsheet_number.h"

bool isHeaderRow(const CsvCells& cells, const std::vector<std::size_t>& numberColumns) {
    return std::none_of(numberColumns.begin(), numberColumns.end(), [&](std::size_t column) {
        return column < cells.size() && spreadsheetNumberCell(cells[column]).has_value();
    });
}
