#include "core/field_rules.h"

#include <array>
#include <stdexcept>

#include "core/require_with.h"

namespace {

constexpr bool isAsciiAlnum(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= 'a' && byte <= 'z');
}

constexpr bool isIdByte(char byte) { return isAsciiAlnum(byte) || byte == '_' || byte == '-'; }

// One lookup per byte instead of a chain of comparisons: every ID is checked
// on every rebuild.
constexpr std::array<bool, 256> idBytes = [] {
    std::array<bool, 256> table{};
    for (int value = 0; value < 256; ++value) table[value] = isIdByte(static_cast<char>(value));
    return table;
}();

bool isTrimmedByte(char byte) { return byte == ' ' || byte == '\r' || byte == '\n'; }

// Bitwise, not short-circuit, so that loops over it can test many bytes at once.
bool isControlByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return (value < 0x20) | (value == 0x7F);
}

bool isValidId(std::string_view cell) {
    if (cell.empty() || cell.size() > 16 || !isAsciiAlnum(cell.front())) return false;
    bool valid = true;
    for (char byte : cell) valid &= idBytes[static_cast<unsigned char>(byte)];
    return valid;
}

bool isValidName(const Cell& cell) {
    if (cell.empty() || cell.size() > 192) return false;
    // No early exit: every name is checked on every rebuild, and a loop without
    // one tests many bytes at once.
    unsigned control = 0;
    for (char byte : cell) control |= isControlByte(byte);
    return control == 0;
}

}  // namespace

Row splitFields(std::string_view text, char separator) {
    Row cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            cells.emplace_back(text.substr(start));
            return cells;
        }
        cells.emplace_back(text.substr(start, found - start));
        start = found + 1;
    }
}

Cell trimField(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isTrimmedByte(text[begin])) ++begin;
    while (end > begin && isTrimmedByte(text[end - 1])) --end;
    return Cell(text.substr(begin, end - begin));
}

void require(bool condition, const std::string& message) {
    if (!condition) throw std::runtime_error(message);
}

void failWith(std::string_view message, std::string_view detail) {
    std::string text;
    text.reserve(message.size() + detail.size());
    text.append(message).append(detail);
    throw std::runtime_error(text);
}

void checkId(std::string_view cell) { requireWith(isValidId(cell), "Invalid ID: ", cell); }

std::int64_t parseBoundedInt(const Cell& cell, std::int64_t minimum, std::int64_t maximum) {
    // Ten digits at most, so the value always fits without overflow checks.
    bool valid = !cell.empty() && cell.size() <= 10;
    std::int64_t value = 0;
    for (std::size_t i = 0; valid && i < cell.size(); ++i) {
        const char byte = cell[i];
        valid = byte >= '0' && byte <= '9';
        value = value * 10 + (byte - '0');
    }
    valid = valid && value >= minimum && value <= maximum;
    requireWith(valid, "Invalid number: ", cell);
    return value;
}

void checkName(const Cell& cell) { requireWith(isValidName(cell), "Invalid name"); }
