/*
 * Decodes to UTF-16 whole or byte by byte, then masks control characters in either result.
 */
#include "document/shown_name.h"

#include "codec/text_encoding.h"

std::u16string shownName(std::string_view utf8) {
    std::u16string shown;
    if (utf16LengthOf(utf8)) {
        shown = utf8ToUtf16(utf8);
    } else {
        // One bad byte costs all non-ASCII characters, one mark per byte.
        for (const char byte : utf8) {
            const auto unit = static_cast<unsigned char>(byte);
            shown += unit < 0x80 ? static_cast<char16_t>(unit) : u'\uFFFD';
        }
    }
    for (char16_t& unit : shown) {
        if (unit < 0x20) unit = u'\uFFFD';
    }
    return shown;
}
