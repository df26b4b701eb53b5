/*
 * Appends cells to a sheet, refusing those outside it, past its size or out of order, which it
 * tells by comparing with just the last row and its last cell.
 */
#include "workbook/sheet_builder.h"

#include "workbook/workbook_limits.h"

void requireInsideSheet(std::size_t row, std::size_t column) {
    if (row == 0 || row > WorkbookLimits::rows || column >= WorkbookLimits::columns) {
        throw WorkbookRefusal{WorkbookProblem::BadCellReference, {}, {}, row, column};
    }
}

void SheetBuilder::add(std::size_t row, WorkbookCell cell) {
    requireInsideSheet(row, cell.column);
    bytes_ += WorkbookLimits::cellBytes + cell.text.size();
    if (bytes_ > WorkbookLimits::sheetBytes) {
        throw WorkbookRefusal{WorkbookProblem::SheetTooLarge, {}, {}, row, cell.column};
    }
    std::vector<WorkbookRow>& rows = sheet_.rows;
    // After row 5 column 3, row 5 column 4 joins that row and row 7 opens a new one, while row 4,
    // or column 3 again, is refused.
    if (rows.empty() || rows.back().number < row) {
        // Rows mostly hold as many cells as the one before.
        const std::size_t cells = rows.empty() ? 0 : rows.back().cells.size();
        rows.push_back({row, {}});
        rows.back().cells.reserve(cells);
    } else if (rows.back().number > row ||
               (!rows.back().cells.empty() && rows.back().cells.back().column >= cell.column)) {
        throw WorkbookRefusal{WorkbookProblem::BadCellReference, {}, {}, row, cell.column};
    }
    rows.back().cells.push_back(std::move(cell));
}
