#pragma once
// Lower case of the Latin and Cyrillic letters (Kazakh ones included) in
// UTF-8, for the keys and words that the exchange files write in either case.
#include <cstddef>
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

// The letter that a two-byte UTF-8 sequence of the Cyrillic block holds.
constexpr char16_t twoByteLetter(char lead, char second) {
    return static_cast<char16_t>((static_cast<unsigned char>(lead) & 0x1F) << 6 |
                                 (static_cast<unsigned char>(second) & 0x3F));
}

constexpr bool isCyrillicLead(char byte) {
    return static_cast<unsigned char>(byte) >= 0xD0 && static_cast<unsigned char>(byte) <= 0xD3;
}

// Whether a Cyrillic letter's two bytes stand at i.
constexpr bool isCyrillicAt(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && isCyrillicLead(text[i]) &&
           (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
}

// Whether text, in lower case, begins with stem (given in lower case),
// letter by letter, without a copy.
constexpr bool startsWithLower(std::string_view text, std::string_view stem) {
    if (text.size() < stem.size()) return false;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        // Letters written in lower case already match byte for byte.
        if (text[i] == stem[i] && !isCyrillicAt(stem, i)) continue;
        if (isCyrillicAt(stem, i)) {
            if (!isCyrillicAt(text, i) || lowerLetter(twoByteLetter(text[i], text[i + 1])) !=
                                              twoByteLetter(stem[i], stem[i + 1])) {
                return false;
            }
            ++i;
        } else if (lowerLetter(static_cast<unsigned char>(text[i])) !=
                   static_cast<unsigned char>(stem[i])) {
            return false;
        }
    }
    return true;
}

constexpr bool equalsLower(std::string_view text, std::string_view lowerText) {
    return text.size() == lowerText.size() && startsWithLower(text, lowerText);
}
