#pragma once
// Whether the first row of a sheet holds column titles rather than data.
#include <cstddef>
#include <vector>

#include "core/table.h"

// A header holds no number in any of the number columns. A data row with one
// mistyped number is no header: it is refused with its cell named instead of
// being dropped unseen.
bool isHeaderRow(const Row& cells, const std::vector<std::size_t>& numberColumns);
