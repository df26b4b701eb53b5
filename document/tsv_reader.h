#pragma once
// The TSV data file reader and the row checks shared with the row editor.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/document.h"
#include "model/tool_rules.h"

namespace TsvReader {
Document parse(const ToolRules& rules, std::string_view text);
}
// Trims the row's cells and checks them; a refusal names the table and the
// column where the rule is about one cell.
void checkRow(const InputTableRules& table, Row& row);
// A trimmed cell's bytes: at most 2048, no control byte, well-formed UTF-8;
// fails with key "invalid". Returns the cell's length in UTF-16 units.
std::size_t checkCellBytes(const Cell& cell);
// A refusal names the range, and the table's column or, without one, the
// safety days.
std::int64_t checkBoundedInteger(const Cell& cell, Range range, int table = -1,
                                 std::optional<std::size_t> column = std::nullopt);
