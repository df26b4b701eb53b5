#pragma once
// What a typed workbook cell gives a column of the tool's table: a number
// column takes the stored value if it is whole, an ID or name column the
// whole value's digits padded as its 000… format pads them; dates,
// booleans, errors and formulas saved without their value are refused.
// Text cells are not read here: they go through the same reading as a CSV
// sheet's cells.
#include <optional>
#include <string>
#include <variant>

#include "core/refusal.h"
#include "core/table.h"
#include "workbook/workbook.h"

struct CellRefusal {
    RefusalRule rule;
    std::optional<std::string> detail = std::nullopt;  // the error value the rule names
};

using CellReading = std::variant<Cell, CellRefusal>;

CellReading numberColumnCell(const WorkbookCell& cell);
CellReading textColumnCell(const WorkbookCell& cell);

// Text that stands for a cell that is no text where only the shape of a row
// counts (its width, extra cells): never empty.
std::string placeholderText(const WorkbookCell& cell);
