#include "workbook/stored_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Whole numbers of up to 15 digits, most of what sheets hold, are exact in a
// double; they are read here, which gives what atof gives them at a small
// part of its cost.
std::optional<double> wholeNumber(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 15) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -static_cast<double>(value) : static_cast<double>(value);
}

}  // namespace

std::optional<double> storedNumber(std::string_view text) {
    if (const std::optional<double> whole = wholeNumber(text)) return whole;
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(space) + 1 - first);
    // A sign, digits, one point, an exponent: what workbooks write. atof
    // (the C library's, in the "C" locale the programs keep) then reads it,
    // which keeps the executables free of a floating-point parser of their
    // own: mingw-w64 puts a static copy of its own in place of strtod (about
    // 11 KB in each executable), but leaves atof to the Windows C library.
    // The last bit the two may round apart is far within the tolerance a
    // whole number is read with.
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t digitsStart = at;
    at = std::min(text.find_first_not_of("0123456789", at), text.size());
    bool digits = at > digitsStart;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = at + 1;
        at = std::min(text.find_first_not_of("0123456789", fraction), text.size());
        digits = digits || at > fraction;
    }
    if (!digits) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        at += at + 1 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-') ? 2 : 1;
        const std::size_t exponent = at;
        at = std::min(text.find_first_not_of("0123456789", at), text.size());
        if (at == exponent) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    const std::string terminated(text);
    const double value = std::atof(terminated.c_str());
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}
