#include "core/field_rules.h"

#include <stdexcept>

#include "core/require_with.h"

namespace {

bool isAsciiAlnum(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= 'a' && byte <= 'z');
}

bool isIdByte(char byte) { return isAsciiAlnum(byte) || byte == '_' || byte == '-'; }

bool isTrimmedByte(char byte) { return byte == ' ' || byte == '\r' || byte == '\n'; }

bool isControlByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x20 || value == 0x7F;
}

bool isValidId(const Cell& cell) {
    if (cell.empty() || cell.size() > 16 || !isAsciiAlnum(cell.front())) return false;
    for (char byte : cell) {
        if (!isIdByte(byte)) return false;
    }
    return true;
}

bool isValidName(const Cell& cell) {
    if (cell.empty() || cell.size() > 192) return false;
    for (char byte : cell) {
        if (isControlByte(byte)) return false;
    }
    return true;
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

void requireWith(bool condition, std::string_view message, std::string_view detail) {
    if (condition) return;
    std::string text;
    text.reserve(message.size() + detail.size());
    text.append(message).append(detail);
    require(false, text);
}

void checkId(const Cell& cell) { requireWith(isValidId(cell), "Invalid ID: ", cell); }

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
