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

void appendEscaped(std::string& out, std::string_view text) {
    constexpr std::string_view special = "&<>\"'";
    for (std::size_t at = text.find_first_of(special); at != std::string_view::npos;
         at = text.find_first_of(special)) {
        out.append(text.substr(0, at));
        out.append(referenceFor(text[at]));
        text.remove_prefix(at + 1);
    }
    out.append(text);
}

void appendHexColor(std::string& out, Rgb color) {
    constexpr std::string_view digits = "0123456789abcdef";
    out.push_back('#');
    for (std::uint8_t part : {color.red, color.green, color.blue}) {
        out.push_back(digits[part >> 4]);
        out.push_back(digits[part & 0xF]);
    }
}
