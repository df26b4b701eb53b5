#pragma once
// Field rules shared by the engines and the row checks. A violation is
// thrown as a Refusal; an engine's names the row and column of its input.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/refusal.h"
#include "core/table.h"
#include "core/tool_limits.h"

// The bytes trimmed off both ends of a field: space, CR and LF.
constexpr bool isTrimmedByte(char byte) { return byte == ' ' || byte == '\r' || byte == '\n'; }

// The bytes below 0x20 and DEL, which no cell may hold. Bitwise, not
// short-circuit, so that loops over it test many bytes at once.
constexpr bool isControlByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return (value < 0x20) | (value == 0x7F);
}

// The fields between separators, untrimmed, as cells or as views into text;
// parts is cleared first, so a caller may reuse it from line to line.
template <typename Part>
void splitInto(std::string_view text, char separator, std::vector<Part>& parts) {
    parts.clear();
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;
         start = found + 1) {
        parts.emplace_back(text.substr(start, found - start));
    }
    parts.emplace_back(text.substr(start));
}
Row splitFields(std::string_view text, char separator);
// The bytes trimField keeps, without copying them.
std::string_view trimmedView(std::string_view text);
Cell trimField(std::string_view text);
// Throws the refusal of rule at a row of an engine's input (counted from 0)
// and a column of that row, with the refused text. Out of line, so that the
// engines' few thousand tests a rebuild stay small.
[[noreturn]] void refuseInput(RefusalRule rule, std::size_t row,
                              std::optional<std::size_t> column = std::nullopt,
                              std::optional<std::string_view> detail = std::nullopt);
// Throws the refusal of the value at a row and column of an engine's input
// that an earlier row from `from` on already holds, in rows of the same tag
// when sameTag; the first such row is the refusal's other row.
[[noreturn]] void refuseRepeated(RefusalRule rule, std::span<const RowView> table, std::size_t from,
                                 std::size_t row, std::size_t column, bool sameTag = false);
bool passesIdRule(std::string_view cell);
bool passesNameRule(std::string_view cell);
// The whole number a cell holds, within the bounds; otherwise refused
// (RefusalRule::Invalid, without a place).
std::int64_t parseBoundedInt(std::string_view cell, std::int64_t minimum, std::int64_t maximum);
inline std::int64_t parseBoundedInt(std::string_view cell, Range range) {
    return parseBoundedInt(cell, range.min, range.max);
}
// The same, refused at a row and column of an engine's input.
inline std::int64_t parseBoundedInt(std::string_view cell, Range range, std::size_t row,
                                    std::size_t column) {
    try {
        return parseBoundedInt(cell, range);
    } catch (Refusal& refusal) {
        refusal.row = row;
        refusal.column = column;
        throw;
    }
}
