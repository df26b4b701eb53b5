/*
 * Turns a string item's XML into plain text. stringItemText gathers the character data through
 * appendItemText and appendElementText, then passes the joined text once through decodeEscapes,
 * which swaps each valid escape for its UTF-8 bytes. Whatever is no valid escape is copied
 * unchanged, so malformed escapes never make decoding fail.
 */
#include "workbook/xlsx_text.h"

#include <algorithm>
#include <charconv>

using namespace std::string_view_literals;

namespace {

// Needs at <= text.size(), or the subtraction would wrap. All four digits must be hex, in either
// case: from_chars stops at the G of "_x00G1_" and the end check rejects it.
std::optional<char32_t> escapedUnit(std::string_view text, std::size_t at) {
    if (text.size() - at < 7 || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_') {
        return std::nullopt;
    }
    unsigned value = 0;
    const char* first = text.data() + at + 2;
    const auto [end, error] = std::from_chars(first, first + 4, value, 16);
    if (error != std::errc() || end != first + 4) return std::nullopt;
    return static_cast<char32_t>(value);
}

// Does not check for surrogates; decodeEscapes sorts them out first. 0x20AC takes the three-byte
// branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string decodeEscapes(std::string text) {
    // Most texts hold no escape and are kept as they are.
    if (text.find("_x") == std::string::npos) return text;
    std::string out;
    // A 7-byte escape gives at most 3 bytes and a 14-byte pair gives 4, so the result never
    // outgrows the input.
    out.reserve(text.size());
    // Whole runs up to the next "_x" are copied at once.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = std::min(text.find("_x", at), text.size());
        out.append(text, at, next - at);
        at = next;
        if (at == text.size()) break;
        std::optional<char32_t> unit = escapedUnit(text, at);
        if (!unit || isLowSurrogate(*unit)) {
            // Only the underscore is copied, so an escape starting inside the rejected one is
            // still found: "_x_x0041_" gives "_xA".
            out += text[at++];
            continue;
        }
        if (isHighSurrogate(*unit)) {
            // Characters beyond the first 65,536 come as two escapes; a lone
            // half is no character and stays as written.
            const std::optional<char32_t> low = escapedUnit(text, at + 7);
            if (!low || !isLowSurrogate(*low)) {
                out += text[at++];
                continue;
            }
            // For _xD83D__xDE00_ this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            appendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
            at += 14;
            continue;
        }
        appendUtf8(out, *unit);
        // Output is never read again: "_x005F_x0041_" gives "_x0041_", not "A".
        at += 7;
    }
    return out;
}

void appendElementText(std::string& text, const XmlNode& element) {
    for (const XmlNode* child = element.first_node(); child; child = child->next_sibling()) {
        // Text and CDATA may alternate, so the pieces are joined in document order; text inside
        // nested elements is left out.
        if (child->type() == rapidxml::node_data || child->type() == rapidxml::node_cdata) {
            text += valueOf(*child);
        }
    }
}

void appendItemText(std::string& text, const XmlNode& item) {
    for (const XmlNode& child : XmlChildren(item)) {
        if (isElement(child, "t"sv)) {
            appendElementText(text, child);
        } else if (isElement(child, "r"sv)) {
            if (const XmlNode* run = childNamed(child, "t")) appendElementText(text, *run);
        }
    }
}

std::string stringItemText(const XmlNode& item) {
    std::string text;
    appendItemText(text, item);
    return decodeEscapes(std::move(text));
}
