/*
 * Checks digit grouping per language: a comma separates thousands in English, a space in Russian
 * and Kazakh, so 1234567 becomes 1,234,567 in English. Three digits or fewer get no separator, and
 * empty text stays empty.
 */
#include "document/group_digits.h"

#include <gtest/gtest.h>

#include "tool_context.h"

namespace {

TEST(GroupDigits, GroupsByThreeWithTheLanguageSeparator) {
    struct Case {
        Language language;
        Cell cell;
        std::u16string expected;
    };
    const Case cases[] = {
        {Language::Russian, "1234567", u"1 234 567"},
        {Language::Kazakh, "1000", u"1 000"},
        {Language::English, "1234567", u"1,234,567"},
        {Language::English, "1000", u"1,000"},
        {Language::English, "100000", u"100,000"},
        {Language::Russian, "999", u"999"},
        {Language::English, "", u""},
    };
    for (const Case& c : cases) {
        const ToolContext context{ToolKind::Stock, c.language};
        EXPECT_EQ(groupDigits(context.language, c.cell), c.expected);
    }
}

}  // namespace
