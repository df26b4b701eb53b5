#include "statement/tiyn_amount.h"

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
    const std::size_t point = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > maxWholeDigits || decimals.size() > 2) return std::nullopt;
    if (point != std::string_view::npos && decimals.empty()) return std::nullopt;
    Tiyn tenge = 0;
    Tiyn fraction = 0;
    if (!readDigits(whole, tenge) || !readDigits(decimals, fraction)) return std::nullopt;
    if (decimals.size() == 1) fraction *= 10;
    return tenge * 100 + fraction;
}
