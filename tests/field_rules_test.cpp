#include "core/field_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// The message of the runtime error a call raised, or nothing when it passed.
template <typename Call>
std::optional<std::string> failureOf(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

TEST(SplitFields, KeepsEveryFieldUntrimmed) {
    struct Case {
        std::string text;
        char separator;
        Row expected;
    };
    const Case cases[] = {
        {"a\tb\t", '\t', {"a", "b", ""}}, {"", '\t', {""}},     {"A,,B", ',', {"A", "", "B"}},
        {" x , y ", ',', {" x ", " y "}}, {",", ',', {"", ""}}, {"a,b", '\t', {"a,b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitFields(c.text, c.separator), c.expected) << c.text;
}

TEST(TrimField, RemovesOnlySpacesAndLineBreaksAtTheEnds) {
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

TEST(Require, ThrowsRuntimeErrorWithExactMessage) {
    EXPECT_NO_THROW(require(true, "unused"));
    try {
        require(false, "Some message");
        FAIL() << "require(false) did not throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Some message");
    }
}

TEST(CheckId, AcceptsAsciiIdentifiersOfOneToSixteenBytes) {
    for (const char* id : {"A", "z", "7", "A_1-b", "0123456789abcdef", "a--__"}) {
        EXPECT_EQ(failureOf([&] { checkId(id); }), std::nullopt) << id;
    }
    for (const std::string id : {"", "_a", "-", "-a", "0123456789abcdefg", "\xC3\xA9t", "a\xD0\x91",
                                 "x y", "a.b", "a\t", "a,b"}) {
        EXPECT_EQ(failureOf([&] { checkId(id); }), "Invalid ID: " + id) << id;
    }
}

TEST(ParseBoundedInt, AcceptsPlainDecimalsWithinBounds) {
    const std::pair<std::string, std::int64_t> valid[] = {
        {"0", 0}, {"365", 365}, {"0365", 365}, {"0000000007", 7}};
    for (const auto& [text, value] : valid) EXPECT_EQ(parseBoundedInt(text, 0, 365), value);
    EXPECT_EQ(parseBoundedInt("9999999999", 0, 9999999999), 9999999999);

    for (const std::string text :
         {"366", "-1", "-0", "+5", " 5", "5 ", "1.5", "", "00000000001", "1,000", "5x", "0x10"}) {
        EXPECT_EQ(failureOf([&] { parseBoundedInt(text, 0, 365); }), "Invalid number: " + text)
            << text;
    }
    // Negative numbers never pass, whatever the minimum.
    EXPECT_EQ(failureOf([] { parseBoundedInt("-3", -10, 10); }), "Invalid number: -3");
    EXPECT_EQ(failureOf([] { parseBoundedInt("0", 1, 9); }), "Invalid number: 0");
}

TEST(CheckName, AcceptsOneToOneHundredNinetyTwoBytesWithoutControls) {
    std::string cyrillic;
    for (int i = 0; i < 64; ++i) cyrillic += "\xD0\x96";
    const std::string valid[] = {std::string(192, 'n'), cyrillic, "a", "\xFF\x80 x", "~ !"};
    for (const std::string& name : valid) {
        EXPECT_EQ(failureOf([&] { checkName(name); }), std::nullopt) << name;
    }
    const std::string invalid[] = {std::string(193, 'n'), "",     "a\tb", "a\x7F", "a\nb",
                                   std::string("\0", 1),  "x\x1F"};
    for (const std::string& name : invalid) {
        EXPECT_EQ(failureOf([&] { checkName(name); }), "Invalid name") << name;
    }
}

}  // namespace
