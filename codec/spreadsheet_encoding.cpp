#include "codec/spreadsheet_encoding.h"

#include <algorithm>
#include <array>

#include "codec/cp866.h"
#include "codec/cyrillic_code_page.h"
#include "codec/koi8_r.h"
#include "codec/text_encoding.h"
#include "codec/utf8_sequences.h"
#include "codec/windows_1251.h"
#include "core/refusal.h"

namespace {

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LeMark = "\xFF\xFE";
constexpr std::string_view utf16BeMark = "\xFE\xFF";
constexpr std::string_view replacement = "\uFFFD";
constexpr std::size_t nulsLookedAt = 65536;

std::optional<std::string> fromUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    try {
        return utf16ToUtf8(units);
    } catch (const Refusal&) {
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
        if (value >= 0x80 && unit == 0) return std::nullopt;
        text.push_back(unit);
    }
    return utf16ToUtf8(text);
}

// The bytes above ASCII: the well-formed multi-byte sequences, and the runs
// of stray bytes between them (a word in a single-byte code page is one run).
struct HighBytes {
    std::size_t sequences = 0;
    std::size_t strayRuns = 0;
    std::size_t firstStray = 0;
};

HighBytes highBytesOf(std::string_view bytes) {
    HighBytes high;
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    bool inRun = false;
    for (const auto* p = begin; p < end;) {
        if (*p < 0x80) {
            inRun = false;
            ++p;
            continue;
        }
        if (const std::size_t length = wellFormedLength(p, end); length > 0) {
            ++high.sequences;
            inRun = false;
            p += length;
            continue;
        }
        if (high.strayRuns == 0) high.firstStray = static_cast<std::size_t>(p - begin);
        if (!inRun) ++high.strayRuns;
        inRun = true;
        ++p;
    }
    return high;
}

// The bytes with each stray byte replaced by U+FFFD, to find the cells by.
std::string strayBytesMarked(std::string_view bytes) {
    std::string marked;
    marked.reserve(bytes.size());
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    for (const auto* p = begin; p < end;) {
        const std::size_t length = *p < 0x80 ? 1 : wellFormedLength(p, end);
        if (length == 0) {
            marked.append(replacement);
            ++p;
        } else {
            marked.append(reinterpret_cast<const char*>(p), length);
            p += length;
        }
    }
    return marked;
}

// UTF-16 text of a table has line ends or separators, which text in a
// single-byte code page read as UTF-16 does not.
bool readsAsUtf16(std::string_view bytes, bool bigEndian) {
    const std::optional<std::string> text = fromUtf16(bytes, bigEndian);
    return text && (text->empty() || text->find_first_of("\n\r\t;,") != std::string::npos);
}

// The encoding the bytes show, their byte-order mark removed; wellFormed
// when they were found to be well-formed UTF-8.
TextEncoding foundEncoding(std::string_view& bytes, bool& wellFormed) {
    if (bytes.starts_with(utf8Mark)) {
        bytes.remove_prefix(utf8Mark.size());
        return TextEncoding::Utf8;
    }
    for (const bool bigEndian : {false, true}) {
        const std::string_view mark = bigEndian ? utf16BeMark : utf16LeMark;
        if (bytes.starts_with(mark) && readsAsUtf16(bytes.substr(mark.size()), bigEndian)) {
            bytes.remove_prefix(mark.size());
            return bigEndian ? TextEncoding::Utf16Be : TextEncoding::Utf16Le;
        }
    }
    // UTF-16 text has NULs from its first line on; a NUL in other text is
    // refused with its cell.
    if (bytes.substr(0, nulsLookedAt).find('\0') != std::string_view::npos) {
        std::size_t evenNuls = 0, oddNuls = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\0') ++(i % 2 == 0 ? evenNuls : oddNuls);
        }
        return oddNuls >= evenNuls ? TextEncoding::Utf16Le : TextEncoding::Utf16Be;
    }
    wellFormed = isWellFormedUtf8MostlyAscii(bytes);
    if (wellFormed) return TextEncoding::Utf8;
    const HighBytes high = highBytesOf(bytes);
    // Damaged UTF-8 is refused as UTF-8, never read in another encoding.
    if (high.sequences >= 2 * high.strayRuns) return TextEncoding::Utf8;
    return likelyCyrillicCodePage(bytes);
}

}  // namespace

DecodedText decodeSheetText(std::string_view bytes, std::optional<TextEncoding> encoding,
                            std::string& converted) {
    DecodedText decoded{encoding.value_or(TextEncoding::Utf8), {}, {}};
    bool wellFormed = false;
    if (encoding) {
        // A byte-order mark of the given encoding is no text.
        const std::string_view mark = *encoding == TextEncoding::Utf8      ? utf8Mark
                                      : *encoding == TextEncoding::Utf16Le ? utf16LeMark
                                      : *encoding == TextEncoding::Utf16Be ? utf16BeMark
                                                                           : std::string_view();
        if (!mark.empty() && bytes.starts_with(mark)) bytes.remove_prefix(mark.size());
    } else {
        decoded.encoding = foundEncoding(bytes, wellFormed);
    }
    std::optional<std::string> conversion;
    switch (decoded.encoding) {
        case TextEncoding::Utf8:
            if (wellFormed || isWellFormedUtf8MostlyAscii(bytes)) {
                decoded.text = bytes;
                return decoded;
            }
            converted = strayBytesMarked(bytes);
            decoded.firstBadByte = highBytesOf(bytes).firstStray;
            return decoded;
        case TextEncoding::Utf16Le:
        case TextEncoding::Utf16Be:
            conversion = fromUtf16(bytes, decoded.encoding == TextEncoding::Utf16Be);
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
    if (!conversion) return decoded;
    converted = std::move(*conversion);
    decoded.text = converted;
    return decoded;
}

std::optional<std::string_view> decodeToUtf8(std::string_view bytes,
                                             std::optional<TextEncoding> encoding,
                                             std::string& converted) {
    return decodeSheetText(bytes, encoding, converted).text;
}

std::u16string encodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return u"UTF-8";
        case TextEncoding::Utf16Le:
            return u"UTF-16 LE";
        case TextEncoding::Utf16Be:
            return u"UTF-16 BE";
        case TextEncoding::Windows1251:
            return u"Windows-1251";
        case TextEncoding::Koi8R:
            return u"KOI8-R";
        case TextEncoding::Cp866:
            return u"CP866";
    }
    return {};
}
