#include "codec/text_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "document/text_format.h"
#include "hex_bytes.h"
#include "text/text_table.h"
#include "tool_context.h"

namespace {

const ToolContext english{ToolKind::Stock, Language::English};

}  // namespace

TEST(Utf8ToUtf16, RejectsEveryClassOfIllFormedSequence) {
    const std::string cases[] = {
        // Unexpected continuation bytes.
        "\x80", "\xBF", "a\x80z", "\xC3\xA9\xA9",
        // Overlong forms of "/" and of U+0000, and the largest overlongs.
        "\xC0\xAF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xC0\x80", "\xE0\x80\x80",
        "\xF0\x80\x80\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF",
        // Encoded surrogates, single and paired.
        "\xED\xA0\x80", "\xED\xAD\xBF", "\xED\xAE\x80", "\xED\xAF\xBF", "\xED\xB0\x80",
        "\xED\xBE\x80", "\xED\xBF\xBF", "\xED\xA0\x80\xED\xB0\x80",
        // Above U+10FFFF.
        "\xF4\x90\x80\x80", "\xF4\xBF\xBF\xBF", "\xF7\xBF\xBF\xBF",
        // Bytes that never occur.
        "\xC0", "\xC1", "\xF5", "\xF6", "\xF7", "\xF8", "\xF9", "\xFA", "\xFB", "\xFC", "\xFD",
        "\xFE", "\xFF", "\xF5\x80\x80\x80",
        // Five- and six-byte forms.
        "\xF8\x88\x80\x80\x80", "\xFB\xBF\xBF\xBF\xBF", "\xFC\x84\x80\x80\x80\x80",
        "\xFD\xBF\xBF\xBF\xBF\xBF",
        // Truncated sequences, alone, at the end and followed by other text.
        "\xC3", "\xE2\x82", "\xF0\x9F\x98", "ok\xE2", "\xE2\x82z", "\xF0\x9F\x98z", "\xC3\x28"};
    for (const std::string& bytes : cases) {
        EXPECT_EQ(english.messageOf([&] { utf8ToUtf16(bytes); }), english.text(TextId::Invalid))
            << hexBytes(bytes);
    }
}

TEST(Utf8ToUtf16, BoundaryCodePointsRoundTrip) {
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {std::string(1, '\0'), std::u16string(1, u'\0')},
        {"\x7F", u"\x7F"},
        {"\xC2\x80", u"\x80"},
        {"\xDF\xBF", u"\x7FF"},
        {"\xE0\xA0\x80", u"\x800"},
        {"\xED\x9F\xBF", u"\xD7FF"},
        {"\xEE\x80\x80", u"\xE000"},
        {"\xEF\xB7\x90", u"\xFDD0"},
        {"\xEF\xBF\xBD", u"\xFFFD"},
        {"\xEF\xBF\xBE", u"\xFFFE"},
        {"\xEF\xBF\xBF", u"\xFFFF"},
        {"\xF0\x90\x80\x80", u"\U00010000"},
        {"\xF0\x9F\xBF\xBF", u"\U0001FFFF"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"Қазақ · ₸ 12", u"Қазақ · ₸ 12"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(utf8ToUtf16(bytes), text) << hexBytes(bytes);
        EXPECT_EQ(utf16ToUtf8(text), bytes) << hexBytes(bytes);
    }
}

TEST(Utf8ToUtf16, EveryScalarValueRoundTrips) {
    std::u16string text;
    for (char32_t value = 0; value <= 0x10FFFF; ++value) {
        if (value >= 0xD800 && value <= 0xDFFF) continue;
        if (value < 0x10000) {
            text += static_cast<char16_t>(value);
        } else {
            text += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
        }
    }
    const std::string bytes = utf16ToUtf8(text);
    // 128 one-byte, 1,920 two-byte, 61,440 three-byte and 1,048,576 four-byte forms.
    EXPECT_EQ(bytes.size(), 128u + 1920u * 2 + 61440u * 3 + 1048576u * 4);
    EXPECT_EQ(utf8ToUtf16(bytes), text);
}

TEST(Utf16ToUtf8, RejectsUnpairedSurrogates) {
    const std::u16string cases[] = {
        {0xD800},         {0xDBFF},         {0xDC00},
        {0xDFFF},         {u'a', 0xD800},   {0xD800, u'a'},
        {0xDC00, 0xD800}, {0xD800, 0xD800}, {0xDFFF, u'a', 0xDC00},
    };
    for (const std::u16string& text : cases) {
        EXPECT_EQ(english.messageOf([&] { utf16ToUtf8(text); }), english.text(TextId::Invalid))
            << "units " << text.size();
    }
}

TEST(TextEncoding, EmptyGivesEmpty) {
    EXPECT_EQ(utf8ToUtf16(""), u"");
    EXPECT_EQ(utf16ToUtf8(u""), "");
}

TEST(FormatDecimal, WritesExtremesWithoutGrouping) {
    EXPECT_EQ(formatDecimal(std::numeric_limits<std::int32_t>::min()), u"-2147483648");
    EXPECT_EQ(formatDecimal(std::numeric_limits<std::int32_t>::max()), u"2147483647");
    EXPECT_EQ(formatDecimal(std::int32_t{0}), u"0");
    EXPECT_EQ(formatDecimal(std::int32_t{-1}), u"-1");
    EXPECT_EQ(formatDecimal(std::numeric_limits<std::uint32_t>::max()), u"4294967295");
    EXPECT_EQ(formatDecimal(std::uint32_t{0}), u"0");
    EXPECT_EQ(formatDecimal(std::numeric_limits<std::uint64_t>::max()), u"18446744073709551615");
    EXPECT_EQ(formatDecimal(std::uint64_t{1000}), u"1000");
}

TEST(FileNameOf, TakesThePartAfterTheLastSeparator) {
    const struct {
        std::u16string path;
        std::u16string name;
    } cases[] = {
        {u"C:\\data\\stock.tsv", u"stock.tsv"},
        {u"/home/user/plan.tsv", u"plan.tsv"},
        {u"C:\\data/mixed\\last.csv", u"last.csv"},
        {u"C:/data\\mixed/last.csv", u"last.csv"},
        {u"stock.tsv", u"stock.tsv"},
        {u"C:\\data\\", u""},
        {u"", u""},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(fileNameOf(path), name);
}

TEST(EndsWithExtension, NeedsANameBeforeTheExtensionInAnyLetterCase) {
    const std::pair<std::u16string, bool> cases[] = {
        {u"a.TSV", true},  {u"C:\\data\\stock.Tsv", true},
        {u".tsv", false},  {u"a.tsvx", false},
        {u"a.csv", false}, {u"", false},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(endsWithExtension(path, u".tsv"), expected) << utf16ToUtf8(path);
    }
}
