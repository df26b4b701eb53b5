#pragma once
// Lower case of the Latin and Cyrillic letters (Kazakh ones included) in
// UTF-8, for the keys and words that the exchange files write in either case.
#include <array>
#include <cstddef>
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

// The lower case of each letter of the Cyrillic block, U+0400 to U+04FF, by
// its place in the block: a table, as every key and purpose is lowered.
constexpr std::array<char16_t, 0x100> cyrillicLower = [] {
    std::array<char16_t, 0x100> lower{};
    for (std::size_t i = 0; i < lower.size(); ++i) {
        lower[i] = lowerLetter(static_cast<char16_t>(0x0400 + i));
    }
    return lower;
}();

// The first letter of the text in lower case (any other first byte as it is,
// nothing for no text).
constexpr char16_t lowerLetterAt(std::string_view text) {
    if (text.empty()) return 0;
    const char byte = text[0];
    if (isCyrillicAt(text, 0)) return cyrillicLower[twoByteLetter(byte, text[1]) - 0x0400];
    if (byte >= 'A' && byte <= 'Z') return static_cast<char16_t>(byte + ('a' - 'A'));
    return static_cast<unsigned char>(byte);
}

// The text in lower case into out, which holds text.size() bytes. Every
// letter keeps its length in bytes, so places in a text and in its lower case
// agree.
constexpr void lowerInto(std::string_view text, char* out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (byte >= 'A' && byte <= 'Z') {
            out[i] = static_cast<char>(byte + ('a' - 'A'));
        } else if (isCyrillicAt(text, i)) {
            const char16_t lower = cyrillicLower[twoByteLetter(byte, text[i + 1]) - 0x0400];
            out[i] = static_cast<char>(0xC0 | lower >> 6);
            out[++i] = static_cast<char>(0x80 | (lower & 0x3F));
        } else {
            out[i] = byte;
        }
    }
}

inline std::string lowerCase(std::string_view text) {
    std::string lower(text.size(), '\0');
    lowerInto(text, lower.data());
    return lower;
}

// Whether text in lower case is lower (given in lower case), without a copy.
// Compared from the end, where keys that share their beginning differ, and
// byte for byte where the text is written in lower case already. Out of
// line, as it is called from many places that each would hold a copy.
bool equalsLower(std::string_view text, std::string_view lower);
