/*
 * Pins down the checks on single fields with literal text at and just past their limits. Splitting
 * and trimming return values, the ID and name checks answer yes or no, and number parsing throws
 * on refusal. ruleViolationOf runs a throwing call and turns the refusal into text, so refusals
 * are compared as plain strings.
 */
#include "core/field_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "thrown_text.h"

namespace {

TEST(SplitFields, KeepsEveryFieldUntrimmed) {
    struct Case {
        std::string text;
        char separator;
        Row expected;
    };
    // There is one field more than there are separators: two tabs in "a\tb\t" give three fields,
    // and empty text gives one empty field.
    const Case cases[] = {
        {"a\tb\t", '\t', {"a", "b", ""}}, {"", '\t', {""}},     {"A,,B", ',', {"A", "", "B"}},
        {" x , y ", ',', {" x ", " y "}}, {",", ',', {"", ""}}, {"a,b", '\t', {"a,b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitFields(c.text, c.separator), c.expected) << c.text;
}

TEST(TrimField, RemovesOnlySpacesAndLineBreaksAtTheEnds) {
    // Tabs, vertical tabs and form feeds stay. The explicit length 2 keeps the zero byte, at which
    // a plain literal would end.
    const std::pair<std::string, Cell> cases[] = {
        {" \r\n \n", ""},
        {"", ""},
        {"\tx ", "\tx"},
        {"\r\n a b \r\n", "a b"},
        {"x\t", "x\t"},
        {"\vx\f", "\vx\f"},
        {std::string("\0a", 2), std::string("\0a", 2)},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(trimField(text), expected);
}

TEST(RefuseInput, ThrowsTheRuleAtItsPlaceWithTheDetail) {
    // Row 0 and column 0 are written out as real places, and an empty detail still leaves its
    // colon.
    EXPECT_EQ(ruleViolationOf([] { refuseInput(RefusalRule::Repeat, 2, 0, "Pens"); }),
              "Repeat row 2 column 0: Pens");
    EXPECT_EQ(ruleViolationOf([] { refuseInput(RefusalRule::Id, 0, 1, ""); }),
              "Id row 0 column 1: ");
    EXPECT_EQ(ruleViolationOf([] { refuseInput(RefusalRule::Invalid, 3); }), "Invalid row 3");
}

TEST(PassesIdRule, AcceptsAsciiIdentifiersOfOneToSixteenBytes) {
    for (const char* id : {"A", "z", "7", "A_1-b", "0123456789abcdef", "a--__"}) {
        EXPECT_TRUE(passesIdRule(id)) << id;
    }
    // The first byte must be a letter or digit; "-" and "_" pass only after it. The longest text
    // here has 17 bytes, one too many.
    for (const std::string id : {"", "_a", "-", "-a", "0123456789abcdefg", "\xC3\xA9t", "a\xD0\x91",
                                 "x y", "a.b", "a\t", "a,b"}) {
        EXPECT_FALSE(passesIdRule(id)) << id;
    }
}

TEST(ParseBoundedInt, AcceptsPlainDecimalsWithinBounds) {
    // Leading zeros count towards the length: ten digits pass as "0000000007", while the eleven of
    // "00000000001" below fail although the value is in range.
    const std::pair<std::string, std::int64_t> valid[] = {
        {"0", 0}, {"365", 365}, {"0365", 365}, {"0000000007", 7}};
    for (const auto& [text, value] : valid) EXPECT_EQ(parseBoundedInt(text, 0, 365), value);
    EXPECT_EQ(parseBoundedInt("9999999999", 0, 9999999999), 9999999999);

    for (const std::string text :
         {"366", "-1", "-0", "+5", " 5", "5 ", "1.5", "", "00000000001", "1,000", "5x", "0x10"}) {
        EXPECT_EQ(ruleViolationOf([&] { parseBoundedInt(text, 0, 365); }), "Invalid") << text;
    }
    // Numbers of eight digits and more, with every byte in turn the one just
    // below "0", just above "9" or a byte with the high bit set.
    const std::int64_t big = 9999999999;
    const std::pair<std::string, std::int64_t> long_[] = {
        {"12345678", 12345678}, {"123456789", 123456789}, {"1234567890", 1234567890},
        {"00000000", 0},        {"99999999", 99999999},   {"9999999999", big}};
    for (const auto& [text, value] : long_) EXPECT_EQ(parseBoundedInt(text, 0, big), value);
    for (std::size_t position = 0; position < 10; ++position) {
        // The byte 0x06 has the low four bits of the digit 6 without its high ones, so a check of
        // the low half alone would accept it.
        for (const char wrong : {'/', ':', '\xFA', '\xFF', '\x06'}) {
            std::string text = "1234567890";
            text[position] = wrong;
            EXPECT_EQ(ruleViolationOf([&] { parseBoundedInt(text, 0, big); }), "Invalid")
                << position << " " << int(wrong);
        }
    }
    // Negative numbers never pass, whatever the minimum.
    EXPECT_EQ(ruleViolationOf([] { parseBoundedInt("-3", -10, 10); }), "Invalid");
    EXPECT_EQ(ruleViolationOf([] { parseBoundedInt("0", 1, 9); }), "Invalid");
    // An engine's call names its row and column.
    EXPECT_EQ(ruleViolationOf([] {
                  parseBoundedInt("x", Range{0, 9}, 4, 2);
              }),
              "Invalid row 4 column 2");
}

TEST(PassesNameRule, AcceptsOneToOneHundredNinetyTwoBytesWithoutControls) {
    std::string cyrillic;
    for (int i = 0; i < 64; ++i) cyrillic += "\xD0\x96";
    // Valid UTF-8 is not required, as "\xFF\x80 x" passes. The 64 Cyrillic letters take 128 bytes,
    // none of them taken for a control.
    const std::string valid[] = {std::string(192, 'n'), cyrillic, "a", "\xFF\x80 x", "~ !"};
    for (const std::string& name : valid) {
        EXPECT_TRUE(passesNameRule(name)) << name;
    }
    const std::string invalid[] = {std::string(193, 'n'), "",     "a\tb", "a\x7F", "a\nb",
                                   std::string("\0", 1),  "x\x1F"};
    for (const std::string& name : invalid) {
        EXPECT_FALSE(passesNameRule(name)) << name;
    }
}

}  // namespace
