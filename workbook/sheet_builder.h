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
    void add(std::size_t row, WorkbookCell cell);
    Sheet finish() { return std::move(sheet_); }

  private:
    Sheet sheet_;
    std::size_t bytes_ = 0;
};

// Throws BadCellReference for a row or column outside the sheet.
void requireInsideSheet(std::size_t row, std::size_t column);
