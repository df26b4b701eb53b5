/*
 * Checks how one entered row is written into a document: cells are trimmed, an ID changed in the
 * primary table is followed in the rows that refer to it, and a refused row leaves the table as it
 * was. The index after the table number picks the row to replace, and -1 appends.
 */
#include "document/apply_row.h"

#include <gtest/gtest.h>

#include <string>

#include "document/tsv_reader.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "thrown_text.h"
#include "tool_context.h"

namespace {

TEST(ApplyRow, RenamedInvoiceTakesItsPaymentsAlong) {
    const ToolContext context{ToolKind::Payments, Language::English};
    Document document = context.sample();
    applyRow(context.rules(), document, 0, 0, {" 110 ", "85000"});
    EXPECT_EQ(document.primary[0], (Row{"110", "85000"}));
    Table invoiceIds;
    for (const Row& payment : document.secondary) invoiceIds.push_back({payment[1]});
    // Two payments follow the invoice to 110; the other four must keep theirs.
    EXPECT_EQ(invoiceIds, (Table{{"110"}, {"110"}, {"102"}, {"102"}, {"103"}, {"109"}}));

    // Editing a payment's own ID renames nothing.
    applyRow(context.rules(), document, 1, 0, {"P9", "110", "50000"});
    EXPECT_EQ(document.secondary[0], (Row{"P9", "110", "50000"}));
    EXPECT_EQ(document.secondary[1][0], "P2");
}

TEST(ApplyRow, RenamedTaskRenamesPredecessorLists) {
    const ToolContext context{ToolKind::Plan, Language::English};
    Document document = context.sample();
    applyRow(context.rules(), document, 0, 0, {"X", "Brief", "2", ""});
    Table lists;
    for (const Row& task : document.primary) lists.push_back({task[0], task[3]});
    EXPECT_EQ(lists, (Table{{"X", "-"}, {"B", "X"}, {"C", "X"}, {"D", "B"}, {"E", "C,D"}}));

    // The entered list "X , D" is stored without its spaces, and the same edit turns C into C2, so
    // "C,D" in the last row becomes "C2,D".
    applyRow(context.rules(), document, 0, 2, {"C2", "Copy", "3", "X , D"});
    EXPECT_EQ(document.primary[2][3], "X,D");
    EXPECT_EQ(document.primary[4][3], "C2,D");
}

TEST(ApplyRow, AppendsCheckedRowsUpToTheLimit) {
    const ToolContext context{ToolKind::Plan, Language::English};
    Document document;
    applyRow(context.rules(), document, 0, -1, {" A ", "Brief", " 7 ", ""});
    EXPECT_EQ(document.primary, (Table{{"A", "Brief", "7", "-"}}));
    // Filled directly with copies of row 0, as only the row count matters here.
    document.primary.resize(100, document.primary[0]);
    EXPECT_EQ(context.messageOf([&] {
        applyRow(context.rules(), document, 0, -1, {"B", "Copy", "1", "-"});
    }),
              context.text(TextId::Limit));
    // A row one cell short is refused as Invalid even in a full table, so its shape is checked
    // before the limit.
    EXPECT_EQ(context.messageOf([&] {
        applyRow(context.rules(), document, 0, -1, {"B", "Copy", "1"});
    }),
              context.text(TextId::Invalid));
    // Replacing a row adds none, so the full table gets past the limit and the empty name is what
    // is refused.
    EXPECT_EQ(context.messageOf([&] {
        applyRow(context.rules(), document, 0, 0, {"A", "", "1", "-"});
    }),
              context.text(TextId::Name));
    EXPECT_EQ(document.primary.size(), 100u);
    EXPECT_EQ(document.primary[0], (Row{"A", "Brief", "7", "-"}));
}

}  // namespace
