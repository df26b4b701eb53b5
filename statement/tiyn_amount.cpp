#include "statement/tiyn_amount.h"

namespace {

constexpr std::size_t maxWholeDigits = 15;  // far beyond any total, far below overflow

constexpr bool isDigit(char unit) { return unit >= '0' && unit <= '9'; }

}  // namespace

// One pass: the whole tenge up to the first byte that is no digit, which
// must be the end or a decimal point or comma with one or two digits after.
std::optional<Tiyn> parseTiyn(std::string_view text) {
    Tiyn tenge = 0;
    std::size_t at = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        if (at == maxWholeDigits) return std::nullopt;
        tenge = tenge * 10 + (text[at] - '0');
    }
    if (at == 0) return std::nullopt;
    if (at == text.size()) return tenge * 100;
    if (text[at] != '.' && text[at] != ',') return std::nullopt;
    const std::size_t decimals = text.size() - at - 1;
    if (decimals == 0 || decimals > 2 || !isDigit(text[at + 1])) return std::nullopt;
    Tiyn fraction = (text[at + 1] - '0') * 10;
    if (decimals == 2) {
        if (!isDigit(text[at + 2])) return std::nullopt;
        fraction += text[at + 2] - '0';
    }
    return tenge * 100 + fraction;
}
