/*
 * Checks how the bytes of a sheet become UTF-8, with two lists of cases. The first names the
 * encoding for decodeToUtf8, and the second leaves decodeSheetText to find it. A case without
 * expected text means that the bytes must be refused. Both functions take a string as room for
 * converted text, which stays alive until the result has been compared.
 */
#include "codec/spreadsheet_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Decoding {
    const char* what;
    std::string bytes;
    std::optional<TextEncoding> encoding;
    std::optional<std::string> utf8;  // nothing: refused
};

// KOI8-R has no numero sign, so its case leaves it out. Byte 0x98 is the one that Windows-1251
// leaves unassigned, so it is refused rather than replaced.
TEST(SpreadsheetEncoding, DecodesEachCodePage) {
    // "Ручки ё Ё №" and a box-drawing character in each single-byte code page.
    const Decoding cases[] = {
        {"KOI8-R", "\xF2\xD5\xDE\xCB\xC9 \xA3 \xB3 \x80", TextEncoding::Koi8R, "Ручки ё Ё \u2500"},
        {"CP866", "\x90\xE3\xE7\xAA\xA8 \xF1 \xF0 \xFC \xC4", TextEncoding::Cp866,
         "Ручки ё Ё № \u2500"},
        {"Windows-1251", "\xD0\xF3\xF7\xEA\xE8 \xB8 \xA8 \xB9", TextEncoding::Windows1251,
         "Ручки ё Ё №"},
        {"Windows-1251 has no 0x98", "\x98", TextEncoding::Windows1251, std::nullopt},
        {"ASCII stays in every code page", "Pens;12\n", TextEncoding::Cp866, "Pens;12\n"},
    };
    for (const Decoding& c : cases) {
        SCOPED_TRACE(c.what);
        std::string converted;
        const std::optional<std::string_view> text = decodeToUtf8(c.bytes, c.encoding, converted);
        // Stops here when only one side has text, so that the expected text below is not read from
        // an empty optional.
        ASSERT_EQ(text.has_value(), c.utf8.has_value());
        if (text) {
            EXPECT_EQ(std::string(*text), *c.utf8);
        }
    }
}

struct Recognition {
    const char* what;
    std::string bytes;
    // Expected for refused bytes too: damaged UTF-8 must still be recognised as UTF-8, not taken
    // for a single-byte code page.
    TextEncoding encoding;
    std::optional<std::string> utf8;  // nothing: refused
};

TEST(SpreadsheetEncoding, RecognisesTheEncodingOfTheBytes) {
    // Literals are split after \xA0 because a hex escape would swallow the digits that follow.
    // Texts with zero bytes need an explicit length, and \0001 is a zero byte followed by the
    // digit 1. The case cut short has 5 bytes, which leaves half a unit at the end. In the first
    // Windows-1251 case, C2 A8 and CE BB would each be valid UTF-8, but the bytes around them are
    // not.
    const Recognition cases[] = {
        {"UTF-8", "Ручки;12\n", TextEncoding::Utf8, "Ручки;12\n"},
        {"ASCII", "Pens;12\n", TextEncoding::Utf8, "Pens;12\n"},
        {"Windows-1251 with byte pairs that are well-formed UTF-8",
         "\xAB\xC2\xA8\xC4\xD0\xCE\xBB\x20\xE1\xEE\xEB\xFC\xF8\xEE\xE5\x3B\x31\x32\x0A",
         TextEncoding::Windows1251, "«ВЁДРО» большое;12\n"},
        {"Windows-1251 with a no-break space",
         "\xC8\xCF\xA0\xC8\xE2\xE0\xED\xEE\xE2\x3B\x31\x32\x0A", TextEncoding::Windows1251,
         "ИП\u00A0Иванов;12\n"},
        {"Windows-1251 with no letters, numbers grouped by no-break spaces",
         "K1;INV1;\"1\xA0"
         "000,00\"\nK2;INV1;\"999\xA0"
         "999\xA0"
         "999,00\"\n",
         TextEncoding::Windows1251,
         "K1;INV1;\"1\u00A0000,00\"\nK2;INV1;\"999\u00A0999\u00A0999,00\"\n"},
        {"Windows-1251 starting with FF FE", "\xFF\xFE\x20\xCF\xE5\xED\xE0\xEB\x3B\x31\x32\x0A",
         TextEncoding::Windows1251, "яю Пенал;12\n"},
        {"KOI8-R",
         "\xF2\xD5\xDE\xCB\xC9\x20\xD3\xC9\xCE\xC9\xC5\x3B\x31\x32\x0A\xE2\xD5\xCD\xC1\xC7\xC1\x3B"
         "\x33\x0A",
         TextEncoding::Koi8R, "Ручки синие;12\nБумага;3\n"},
        {"CP866",
         "\x90\xE3\xE7\xAA\xA8\x20\xE1\xA8\xAD\xA8\xA5\x3B\x31\x32\x0A\x81\xE3\xAC\xA0\xA3\xA0\x3B"
         "\x33\x0A",
         TextEncoding::Cp866, "Ручки синие;12\nБумага;3\n"},
        {"UTF-16 LE without a byte-order mark", std::string("P\0;\0001\0\n\0", 8),
         TextEncoding::Utf16Le, "P;1\n"},
        {"UTF-16 BE without a byte-order mark", std::string("\0P\0;\0001\0\n", 8),
         TextEncoding::Utf16Be, "P;1\n"},
        {"UTF-16 without a byte-order mark, cut short", std::string("P\0;\0001", 5),
         TextEncoding::Utf16Le, std::nullopt},
        {"damaged UTF-8", "Бумага\xFF;1\n", TextEncoding::Utf8, std::nullopt},
        {"damaged UTF-8 behind a byte-order mark", "\xEF\xBB\xBFP\xFF;1\n", TextEncoding::Utf8,
         std::nullopt},
        {"a Windows-1251 cell in UTF-8", "Товар;Остаток\n\xD0\xF3\xF7\xEA\xE8;1\nБумага А4;2\n",
         TextEncoding::Utf8, std::nullopt},
        {"an overlong form", "Бумага;\xC0\xAF\n", TextEncoding::Utf8, std::nullopt},
        {"an encoded surrogate", "Бумага;\xED\xA0\x80\n", TextEncoding::Utf8, std::nullopt},
        {"beyond U+10FFFF", "Бумага;\xF4\x90\x80\x80\n", TextEncoding::Utf8, std::nullopt},
    };
    for (const Recognition& c : cases) {
        SCOPED_TRACE(c.what);
        std::string converted;
        // Passing no encoding is what makes the function recognise it.
        const DecodedText decoded = decodeSheetText(c.bytes, std::nullopt, converted);
        EXPECT_EQ(decoded.encoding, c.encoding);
        ASSERT_EQ(decoded.text.has_value(), c.utf8.has_value());
        if (decoded.text) {
            EXPECT_EQ(std::string(*decoded.text), *c.utf8);
        }
    }
}

}  // namespace
