#include "document/spreadsheet_encoding.h"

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
        ASSERT_EQ(text.has_value(), c.utf8.has_value());
        if (text) {
            EXPECT_EQ(std::string(*text), *c.utf8);
        }
    }
}

}  // namespace
