/*
 * Turns a sheet's bytes into UTF-8, or yields nothing when they do not fit the encoding.
 * decodeToUtf8 settles the encoding, strips a matching byte-order mark and hands the rest to a
 * helper for UTF-16 or for single-byte code pages. Both helpers build UTF-16 units first and
 * encode those. Text that is UTF-8 already passes through uncopied, so the result may view either
 * the caller's bytes or converted, and both must outlive it.
 */
#include "document/spreadsheet_encoding.h"

#include "document/cp866.h"
#include "document/koi8_r.h"
#include "document/text_encoding.h"
#include "document/windows_1251.h"

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LeMark = "\xFF\xFE";
constexpr std::string_view utf16BeMark = "\xFE\xFF";

bool isUtf8(std::string_view bytes) { return utf16LengthOf(bytes).has_value(); }

std::optional<std::string> fromUtf16(std::string_view bytes, bool bigEndian) {
    // An odd byte left over would be half a unit, so the whole text is refused.
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        // Bytes 1F 04 give 0x041F in little-endian order, 0x1F04 in big-endian.
        units[i] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    try {
        return utf16ToUtf8(units);
    } catch (const std::u16string&) {
        return std::nullopt;  // a lone surrogate
    }
}

// A code page that keeps ASCII and maps the upper half by table; 0 in the
// table is a byte without a character.
std::optional<std::string> fromSingleByte(std::string_view bytes,
                                          const std::array<char16_t, 128>& upperHalf) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        const char16_t unit = value < 0x80 ? value : upperHalf[value - 0x80];
        // Only the upper half is tested: a zero byte is ASCII and stays in the text.
        if (value >= 0x80 && unit == 0) return std::nullopt;
        text.push_back(unit);
    }
    return utf16ToUtf8(text);
}

}  // namespace

std::optional<std::string_view> decodeToUtf8(std::string_view bytes,
                                             std::optional<TextEncoding> encoding,
                                             std::string& converted) {
    // A named encoding wins over the marks. FF and FE never occur in UTF-8, so these tests cannot
    // claim well-formed UTF-8.
    if (!encoding) {
        if (bytes.starts_with(utf16LeMark)) encoding = TextEncoding::Utf16Le;
        if (bytes.starts_with(utf16BeMark)) encoding = TextEncoding::Utf16Be;
    }
    std::optional<std::string> conversion;
    switch (encoding.value_or(TextEncoding::Utf8)) {
        case TextEncoding::Utf8:
            if (bytes.starts_with(utf8Mark)) bytes.remove_prefix(utf8Mark.size());
            if (isUtf8(bytes)) return bytes;
            // UTF-8 that was asked for by name gets no second guess; the code page is tried only
            // when no encoding was named.
            if (encoding) return std::nullopt;
            conversion = fromSingleByte(bytes, windows1251UpperHalf);
            break;
        case TextEncoding::Utf16Le:
            if (bytes.starts_with(utf16LeMark)) bytes.remove_prefix(utf16LeMark.size());
            conversion = fromUtf16(bytes, false);
            break;
        case TextEncoding::Utf16Be:
            if (bytes.starts_with(utf16BeMark)) bytes.remove_prefix(utf16BeMark.size());
            conversion = fromUtf16(bytes, true);
            break;
        case TextEncoding::Windows1251:
            conversion = fromSingleByte(bytes, windows1251UpperHalf);
            break;
        case TextEncoding::Koi8R:
            conversion = fromSingleByte(bytes, koi8rUpperHalf);
            break;
        case TextEncoding::Cp866:
            conversion = fromSingleByte(bytes, cp866UpperHalf);
            break;
    }
    // On failure converted keeps its old content.
    if (!conversion) return std::nullopt;
    converted = std::move(*conversion);
    return converted;
}
