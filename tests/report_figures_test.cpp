/*
 * Checks how digits from a report become display text: table cells are grouped or left alone by
 * their column, and summary cards gain a currency sign by their position. The tool's rules make
 * both choices, while the language picks the separator, a space in Russian and a comma in English.
 */
#include "document/report_figures.h"

#include <gtest/gtest.h>

#include "model/tool_rules.h"
#include "tool_context.h"

namespace {

// IDs and names stay as they are; only the figures after them are grouped.
TEST(ReportFigures, GroupsTheColumnsAfterTheIdsAndNames) {
    struct Case {
        ToolKind tool;
        std::size_t firstFigure;
    };
    const Case cases[] = {{ToolKind::Stock, 1}, {ToolKind::Payments, 1}, {ToolKind::Plan, 2}};
    for (const Case& c : cases) {
        const ToolContext context{c.tool, Language::Russian};
        // Checked apart from the texts, so a wrong rule shows up as such.
        EXPECT_EQ(context.rules().firstFigureColumn, c.firstFigure);
        for (std::size_t column = 0; column < 4; ++column) {
            // The same digits go into every column, so only the position can change the result.
            EXPECT_EQ(reportCellText(context.rules(), context.language, "12345", column),
                      column >= c.firstFigure ? u"12 345" : u"12345")
                << "column " << column;
        }
    }
}

// Amounts of money carry the tenge sign; counts and days do not.
TEST(ReportFigures, SignsTheCardsThatHoldMoney) {
    struct Case {
        ToolKind tool;
        std::u16string cards[4];
    };
    // Stock has money on its first card, Payments on the first three, Plan on none.
    const Case cases[] = {
        {ToolKind::Stock, {u"1,500 \u20B8", u"1,500", u"1,500", u"1,500"}},
        {ToolKind::Payments, {u"1,500 \u20B8", u"1,500 \u20B8", u"1,500 \u20B8", u"1,500"}},
        {ToolKind::Plan, {u"1,500", u"1,500", u"1,500", u"1,500"}},
    };
    for (const Case& c : cases) {
        const ToolContext context{c.tool, Language::English};
        for (std::size_t card = 0; card < 4; ++card) {
            EXPECT_EQ(summaryValueText(context.rules(), context.language, "1500", card),
                      c.cards[card])
                << "card " << card;
        }
    }
}

}  // namespace
