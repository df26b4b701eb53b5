#include "statement/tiyn_amount.h"

#include <algorithm>

namespace {

constexpr std::size_t maxWholeDigits = 15;  // far beyond any total, far below overflow

bool readDigits(std::string_view digits, Tiyn& value) {
    for (const char unit : digits) {
        if (unit < '0' || unit > '9') return false;
        value = value * 10 + (unit - '0');
    }
    return true;
}

}  // namespace

std::optional<Tiyn> parseTiyn(std::string_view text) {
    // Looked for byte by byte: find_first_of would ask each byte of the set.
    const std::size_t point = static_cast<std::size_t>(
        std::ranges::find_if(text, [](char unit) { return unit == '.' || unit == ','; }) -
        text.begin());
    const std::string_view whole = text.substr(0, point);
    const bool hasPoint = point < text.size();
    const std::string_view decimals = hasPoint ? text.substr(point + 1) : std::string_view();
    if (whole.empty() || whole.size() > maxWholeDigits || decimals.size() > 2) return std::nullopt;
    if (hasPoint && decimals.empty()) return std::nullopt;
    Tiyn tenge = 0;
    Tiyn fraction = 0;
    if (!readDigits(whole, tenge) || !readDigits(decimals, fraction)) return std::nullopt;
    if (decimals.size() == 1) fraction *= 10;
    return tenge * 100 + fraction;
}
