#pragma once
// Field rules shared by the engines and the row checks. Violations are
// std::runtime_error with exact English messages that the report builder maps.
#include <cstdint>
#include <string_view>
#include <vector>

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
// Throws message followed by detail unless condition holds. The test is
// inline, the throw out of line: the engines test a few thousand a rebuild.
[[noreturn]] void failRule(std::string_view message, std::string_view detail);
inline void require(bool condition, std::string_view message, std::string_view detail = {}) {
    if (!condition) failRule(message, detail);
}
// Whether the cell passes the ID rule that checkId enforces.
bool passesIdRule(std::string_view cell);
void checkId(std::string_view cell);
std::int64_t parseBoundedInt(std::string_view cell, std::int64_t minimum, std::int64_t maximum);
inline std::int64_t parseBoundedInt(std::string_view cell, Range range) {
    return parseBoundedInt(cell, range.min, range.max);
}
void checkName(std::string_view cell);
