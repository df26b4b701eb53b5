// The classic decoder stress cases, each judged by the strict conversion, by
// the row check that guards every cell read from a file and by the checks of
// whole texts, which look at sixteen bytes a step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/text_encoding.h"
#include "document/tsv_reader.h"
#include "hex_bytes.h"
#include "text/text_table.h"
#include "thrown_text.h"
#include "tool_context.h"

namespace {

// One input with its verdict. The bytes are judged as they stand; the label serves only to name a
// failing case, and several cases may share one label.
struct StressCase {
    std::string label;
    std::string bytes;
    bool wellFormed;
};

// The value must be 0x80 or more: a smaller one would take the two-byte branch and come out
// overlong. The callers pass surrogates only, which take three bytes: 0xD800 gives ED A0 80.
std::string utf8Of(char32_t value) {
    // Encoded by hand so that surrogates can be encoded too.
    std::string bytes;
    if (value < 0x800) {
        bytes += static_cast<char>(0xC0 | (value >> 6));
    } else if (value < 0x10000) {
        bytes += static_cast<char>(0xE0 | (value >> 12));
        bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (value >> 18));
        bytes += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    }
    // The lowest six bits close a sequence of any length, so the branches above leave them out.
    bytes += static_cast<char>(0x80 | (value & 0x3F));
    return bytes;
}

// Builds the whole list anew on each call, refused cases first, then the accepted ones that sit
// right beside the refused ranges.
std::vector<StressCase> stressCases() {
    std::vector<StressCase> cases;
    auto refuse = [&](std::string label, std::string bytes) {
        cases.push_back({std::move(label), std::move(bytes), false});
    };
    auto accept = [&](std::string label, std::string bytes) {
        cases.push_back({std::move(label), std::move(bytes), true});
    };

    std::string allContinuations;
    for (int byte = 0x80; byte <= 0xBF; ++byte) {
        refuse("unexpected continuation", std::string(1, static_cast<char>(byte)));
        allContinuations += static_cast<char>(byte);
    }
    refuse("all 64 continuation bytes", allContinuations);
    // The space is no continuation byte, so each lead stands alone. The x after it keeps the space
    // from ending the cell, where it would be trimmed.
    for (int lead = 0xC0; lead <= 0xFD; ++lead) {
        refuse("lead byte followed by a space", std::string(1, static_cast<char>(lead)) + " x");
    }

    // C0 AF carries the bits of 0x2F, the slash, which fits in one byte. A decoder that only
    // joined bits would let the slash through in each longer form.
    refuse("overlong / in 2 bytes", "\xC0\xAF");
    refuse("overlong / in 3 bytes", "\xE0\x80\xAF");
    refuse("overlong / in 4 bytes", "\xF0\x80\x80\xAF");
    refuse("overlong / in 5 bytes", "\xF8\x80\x80\x80\xAF");
    refuse("overlong / in 6 bytes", "\xFC\x80\x80\x80\x80\xAF");
    refuse("overlong U+0000 in 2 bytes", "\xC0\x80");
    refuse("overlong U+0000 in 3 bytes", "\xE0\x80\x80");
    refuse("overlong U+0000 in 4 bytes", "\xF0\x80\x80\x80");
    refuse("overlong U+0000 in 5 bytes", "\xF8\x80\x80\x80\x80");
    refuse("overlong U+0000 in 6 bytes", "\xFC\x80\x80\x80\x80\x80");
    // F8 87 BF BF BF holds 0x1FFFFF, the most that four bytes can carry; the six-byte form below
    // holds 0x3FFFFFF, the most for five.
    refuse("largest overlong in 5 bytes", "\xF8\x87\xBF\xBF\xBF");
    refuse("largest overlong in 6 bytes", "\xFC\x83\xBF\xBF\xBF\xBF");

    for (char32_t unit = 0xD800; unit <= 0xDFFF; ++unit) refuse("single surrogate", utf8Of(unit));
    // In UTF-16 these pairs would make real characters, D800 with DC00 being U+10000. In UTF-8
    // each half is a sequence of its own, so a pair is refused just as a single one is.
    for (char32_t unit = 0xDC00; unit <= 0xDFFF; ++unit) {
        refuse("paired surrogates D800 + low", utf8Of(0xD800) + utf8Of(unit));
        refuse("paired surrogates DBFF + low", utf8Of(0xDBFF) + utf8Of(unit));
    }
    for (char32_t unit = 0xD800; unit <= 0xDBFF; ++unit) {
        refuse("paired surrogates high + DC00", utf8Of(unit) + utf8Of(0xDC00));
        refuse("paired surrogates high + DFFF", utf8Of(unit) + utf8Of(0xDFFF));
    }

    // One above the last code point: F4 8F BF BF, accepted below, is U+10FFFF, so after F4 the
    // second byte decides.
    refuse("U+110000", "\xF4\x90\x80\x80");
    refuse("U+13FFFF", "\xF4\xBF\xBF\xBF");
    refuse("U+1FFFFF", "\xF7\xBF\xBF\xBF");
    refuse("first 5-byte value", "\xF8\x88\x80\x80\x80");
    refuse("last 5-byte value", "\xFB\xBF\xBF\xBF\xBF");
    refuse("first 6-byte value", "\xFC\x84\x80\x80\x80\x80");
    refuse("last 6-byte value", "\xFD\xBF\xBF\xBF\xBF\xBF");
    refuse("impossible bytes", "\xFE\xFE\xFF\xFF");

    // Truncated at the very end of the cell: the last continuation byte missing.
    const std::string truncated[] = {"\xC3",
                                     "\xDF",
                                     "\xE2\x82",
                                     "\xEF\xBF",
                                     "\xE0\xA0",
                                     "\xF0\x9F\x98",
                                     "\xF4\x8F\xBF",
                                     "\xF8\x88\x80\x80",
                                     "\xFC\x84\x80\x80\x80"};
    std::string allTruncated;
    for (const std::string& bytes : truncated) {
        refuse("truncated at the end", "Pens " + bytes);
        // A trailing space is trimmed off the cell, so the cut stays at its end.
        refuse("truncated before a trimmed space", "Pens " + bytes + " ");
        allTruncated += bytes;
    }
    // Here each cut sequence but the last is broken off by the next lead byte instead of by the
    // end of the text.
    refuse("truncated sequences concatenated", allTruncated);

    // Noncharacters are still well-formed UTF-8, so a check that refused them would be too strict.
    accept("U+FFFE", "\xEF\xBF\xBE");
    accept("U+FFFF", "\xEF\xBF\xBF");
    accept("U+FDD0", "\xEF\xB7\x90");
    accept("U+1FFFE", "\xF0\x9F\xBF\xBE");
    accept("U+10FFFF", "\xF4\x8F\xBF\xBF");
    accept("U+D7FF before the surrogates", "\xED\x9F\xBF");
    accept("U+E000 after the surrogates", "\xEE\x80\x80");
    accept("first 2-, 3- and 4-byte values", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80");
    accept("a character at the end", "Pens \xE2\x82\xB8");
    return cases;
}

// Letters of two bytes, and one ASCII letter for an odd count.
std::string lettersOf(std::size_t bytes) {
    // The count is in bytes, not letters: 5 gives two Cyrillic letters and then the "a".
    std::string letters;
    for (std::size_t i = 0; i < bytes / 2; ++i) letters += "ж";
    if (bytes % 2 != 0) letters += "a";
    return letters;
}

}  // namespace

TEST(Utf8Stress, ConversionAndRowCheckAgreeWithTheStandard) {
    const ToolContext context{ToolKind::Stock, Language::English};
    const std::u16string invalid = context.text(TextId::Invalid);
    for (const StressCase& stress : stressCases()) {
        SCOPED_TRACE(stress.label + ": " + hexBytes(stress.bytes));
        const std::u16string expected = stress.wellFormed ? u"(no failure)" : invalid;
        EXPECT_EQ(context.messageOf([&] { utf8ToUtf16(stress.bytes); }), expected);
        // Only the first cell varies. The other five must stay valid for the table, or the
        // accepted cases would fail for a reason that has nothing to do with UTF-8.
        Row row{stress.bytes, "26", "8", "4", "5", "2400"};
        EXPECT_EQ(context.messageOf([&] { checkRow(context.rules().tables[0], row); }), expected);
    }
}

TEST(Utf8Stress, TheTextChecksAgreeWithTheStandardAtEveryPlaceOfAStep) {
    for (const StressCase& stress : stressCases()) {
        SCOPED_TRACE(stress.label + ": " + hexBytes(stress.bytes));
        // Eighteen places cover all sixteen offsets within a step and two in the next, so a
        // sequence also gets split across the border of two steps.
        for (std::size_t place = 0; place < 18; ++place) {
            // The tail is 19 bytes long, so more than a full step follows the case. It begins with
            // a space, which cannot complete a cut sequence.
            EXPECT_EQ(isWellFormedUtf8(lettersOf(place) + stress.bytes + " №12 товары"),
                      stress.wellFormed);
            // At least one whole step of letters comes first, and the case ends the text, so a cut
            // sequence has nothing after it.
            EXPECT_EQ(isWellFormedUtf8(lettersOf(18 + place) + stress.bytes), stress.wellFormed);
            // Among ASCII, as in a sheet: before, in and after a stretch of letters.
            const std::string spaces(16 + place, ' ');
            // With place 5, 21 spaces and 5 bytes of letters put the case at byte 26.
            EXPECT_EQ(isWellFormedUtf8MostlyAscii(spaces + lettersOf(place) + stress.bytes +
                                                  spaces + "№ 12"),
                      stress.wellFormed);
            // The case opens the text here, with only ASCII after it.
            EXPECT_EQ(isWellFormedUtf8MostlyAscii(stress.bytes + spaces), stress.wellFormed);
        }
    }
}
