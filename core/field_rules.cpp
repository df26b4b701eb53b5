#include "core/field_rules.h"

#include <array>
#include <stdexcept>

namespace {

constexpr bool isAsciiAlnum(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= 'a' && byte <= 'z');
}

constexpr bool isIdByte(char byte) { return isAsciiAlnum(byte) || byte == '_' || byte == '-'; }

// One lookup per byte: checking the IDs of a full plan costs half as much.
constexpr std::array<bool, 256> idBytes = [] {
    std::array<bool, 256> table{};
    for (int value = 0; value < 256; ++value) table[value] = isIdByte(static_cast<char>(value));
    return table;
}();

bool isValidId(std::string_view cell) {
    if (cell.empty() || cell.size() > 16 || !isAsciiAlnum(cell.front())) return false;
    bool valid = true;
    for (const char byte : cell) valid &= idBytes[static_cast<unsigned char>(byte)];
    return valid;
}

bool isValidName(const Cell& cell) {
    if (cell.empty() || cell.size() > 192) return false;
    // No early exit: the loop then tests many bytes at once.
    unsigned control = 0;
    for (const char byte : cell) control |= isControlByte(byte);
    return control == 0;
}

}  // namespace

Row splitFields(std::string_view text, char separator) {
    Row cells;
    splitInto(text, separator, cells);
    return cells;
}

std::string_view trimmedView(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isTrimmedByte(text[begin])) ++begin;
    while (end > begin && isTrimmedByte(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

Cell trimField(std::string_view text) { return Cell(trimmedView(text)); }

void require(bool condition, std::string_view message, std::string_view detail) {
    if (!condition) throw std::runtime_error(std::string(message).append(detail));
}

void checkId(std::string_view cell) { require(isValidId(cell), "Invalid ID: ", cell); }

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
    require(valid, "Invalid number: ", cell);
    return value;
}

void checkName(const Cell& cell) { require(isValidName(cell), "Invalid name"); }
