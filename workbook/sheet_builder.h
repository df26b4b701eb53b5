#pragma once
// The rows of a sheet as a reader finds them: rows and the cells within a
// row in ascending order and inside the sheet, every cell counted against
// the sheet's limit, rows without cells left out.
#include <cstddef>

#include "workbook/workbook.h"

class SheetBuilder {
  public:
    explicit SheetBuilder(std::string name) { sheet_.name = std::move(name); }
    // Row and column from 1 and 0; throws WorkbookRefusal out of order or past the limits.
    // The cell's text is a shared string of the book or one kept by keep().
    void add(std::size_t row, WorkbookCell cell);
    // The text kept in the sheet, for cells to view.
    std::string_view keep(std::string text) { return sheet_.texts.emplace_back(std::move(text)); }
    Sheet finish() { return std::move(sheet_); }

  private:
    Sheet sheet_;
    std::size_t bytes_ = 0;
};

// Throws BadCellReference for a row or column outside the sheet.
void requireInsideSheet(std::size_t row, std::size_t column);
