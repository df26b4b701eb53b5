#pragma once
// Whole numbers as a spreadsheet shows them, read back into stored cell text.
#include <optional>
#include <string_view>
#include <vector>

#include "core/table.h"

// The digits of a number cell written as a spreadsheet shows it: groups of
// three digits apart by a space, a no-break space, a narrow no-break space,
// "," or "."; a fraction of zeros only (",00", ".0"); a trailing "₸" with or
// without a space before it. "1 234,00 ₸" gives "1234". Anything else (a real
// fraction, a sign, letters, an empty cell) gives nothing. Ranges are left
// to the row rules.
std::optional<Cell> spreadsheetNumberCell(std::string_view shown);

// The columns of the tool's table (0 primary, 1 secondary) that the row rules
// read as whole numbers.
std::vector<std::size_t> numberColumns(int table);
