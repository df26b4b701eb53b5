#pragma once
// Lower case of the Latin and Cyrillic letters (Kazakh ones included), for
// the keys and words that the exchange files write in either case.
#include <string>
#include <string_view>

constexpr char16_t lowerLetter(char16_t unit) {
    if (unit >= u'A' && unit <= u'Z') return static_cast<char16_t>(unit + 0x20);
    if (unit >= 0x0410 && unit <= 0x042F) return static_cast<char16_t>(unit + 0x20);  // А-Я
    if (unit >= 0x0400 && unit <= 0x040F) return static_cast<char16_t>(unit + 0x50);  // Ё, І ...
    // Ғ Қ Ң Ү Ұ Һ and Ә Ө: upper case at the even place of each pair.
    if (((unit >= 0x048A && unit <= 0x04BF) || (unit >= 0x04D0 && unit <= 0x04FF)) &&
        unit % 2 == 0) {
        return static_cast<char16_t>(unit + 1);
    }
    return unit;
}

inline std::u16string lowerText(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& unit : lower) unit = lowerLetter(unit);
    return lower;
}
