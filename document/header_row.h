#pragma once
// Whether the first row of a sheet holds column titles rather than data.
#include <cstddef>
#include <vector>

#include "document/csv_rows.h"

// A header holds text without a digit in every number column it reaches
// ("Days", "Amount, ₸"). A data row with one mistyped number, an empty number
// cell or a number is no header: it is refused with its cell named instead of
// being dropped unseen.
bool isHeaderRow(const CsvCells& cells, const std::vector<std::size_t>& numberColumns);
