#include <cstring>

#include "document/html_parts.h"

namespace {

std::string_view referenceFor(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        default:
            return "&#39;";
    }
}

}  // namespace

void appendEscaped(std::string& out, const std::string& text) {
    // strcspn finds the next special character many bytes at a time; it also
    // stops at a NUL, which is then written as it is.
    const char* at = text.c_str();
    const char* const end = at + text.size();
    while (true) {
        const std::size_t run = std::strcspn(at, "&<>\"'");
        out.append(at, run);
        at += run;
        if (at == end) return;
        if (*at == '\0') {
            out.push_back('\0');
        } else {
            out.append(referenceFor(*at));
        }
        ++at;
    }
}

void appendHexColor(std::string& out, Rgb color) {
    constexpr std::string_view digits = "0123456789abcdef";
    out.push_back('#');
    for (std::uint8_t part : {color.red, color.green, color.blue}) {
        out.push_back(digits[part >> 4]);
        out.push_back(digits[part & 0xF]);
    }
}
