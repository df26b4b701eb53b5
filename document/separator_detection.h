#pragma once
// Which separator a spreadsheet export uses: tab, ";" or ",".
#include <cstddef>
#include <optional>
#include <string_view>

#include "document/csv_rows.h"

// The number of cells of a row up to its last non-empty one: spreadsheets
// write empty cells up to the widest row of the sheet.
std::size_t filledWidth(const CsvCells& cells);

// The separator that cuts the most rows, outside quotes, into fewest to most
// filled cells, else into two cells or more; on a tie tab before ";" before
// ",". A first row of one cell (the stock safety days) and trailing empty
// cells do not count. Nothing when rows have something in them but none is
// cut; tab when no row has anything.
std::optional<char> detectSeparator(std::string_view text, std::size_t fewest, std::size_t most);
