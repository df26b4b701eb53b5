#pragma once
// Raw bytes as hex pairs, to name cases of ill-formed text in failure output.
#include <string>
#include <string_view>

inline std::string hexBytes(std::string_view bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
        text += ' ';
    }
    return text;
}
