#pragma once
// The TSV data file reader and the row checks shared with the row editor.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/document.h"

namespace TsvReader {
Document parse(std::string_view text);
}
void checkRow(Row& row, int tableIndex);
// A trimmed cell's bytes: at most 2048, no control byte, well-formed UTF-8;
// fails with key "invalid". Returns the cell's length in UTF-16 units.
std::size_t checkCellBytes(const Cell& cell);
std::int64_t checkBoundedInteger(const Cell& cell, std::int32_t min, std::int32_t max,
                                 std::u16string_view header);
int rowLimit();
