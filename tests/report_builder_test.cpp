/*
 * Runs buildReport on small hand-made documents for the Stock, Payments and Plan tools and checks
 * the three things it can yield: the rows and totals of a report, the message of a refusal, and
 * the place of that refusal. The document helpers fill in plain values, so a case differs from an
 * acceptable document only in the cells it spells out. Messages go through a ToolContext, while
 * places are read straight from the caught Refusal. The last test fixes the row layout handed to
 * the engines, which explains how an engine position maps back to a document table.
 */
#include "document/report_builder.h"

#include <gtest/gtest.h>

#include <string>

#include "document/tsv_reader.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "thrown_text.h"
#include "tool_context.h"

namespace {

// The report is dropped; only the text that messageOf makes of the call counts, in the language of
// the context.
std::u16string buildFailure(const ToolContext& context, const Document& document) {
    return context.messageOf([&] { buildReport(context.rules(), document); });
}

// The second table stays empty for this tool. The default of 3 days lies within the accepted 0 to
// 365, so only cases that pass their own value test that cell.
Document stock(Table products, Cell safetyDays = "3") {
    return Document{std::move(products), {}, std::move(safetyDays)};
}

// Every figure is a valid number by default, so a refusal comes from the name or the on-hand cell
// the case sets.
Row product(Cell name, Cell onHand = "0") { return {std::move(name), onHand, "1", "1", "1", "1"}; }

// The "3" only fills the safety days; the Payments engine input does not contain it.
Document payments(Table invoices, Table paid) {
    return Document{std::move(invoices), std::move(paid), "3"};
}

Document plan(Table tasks) { return Document{std::move(tasks), {}, "3"}; }

TEST(ReportBuilder, TellsEngineRefusalsWithTheirDetail) {
    struct Case {
        ToolKind tool;
        Document document;
        std::u16string expected;
    };
    const ToolContext context{ToolKind::Stock, Language::English};
    // One byte per letter, so the 64-byte cut of a detail leaves exactly 64 of the 100 letters.
    const std::string letters100(100, 'x');
    // "a" and 40 two-byte letters: the 64-byte cut falls inside the 32nd letter.
    std::string cyrillic = "a";
    for (int i = 0; i < 40; ++i) cyrillic += "\xD0\x96";
    // "a" and 31 letters take 1 + 31 * 2 = 63 bytes. The next letter would need bytes 64 and 65,
    // so it is dropped whole and the message stays valid text.
    const std::u16string cyrillicCut = u"a" + std::u16string(31, u'\u0416');
    // A refusal with a detail reads as the rule's text, a line break and the detail; one without a
    // detail has no line break. Details are not trimmed: "A, B" is refused with the space still
    // before the B. The 101 equal tasks also repeat an ID, but the limit of 100 tasks is checked
    // first, so Invalid is expected.
    const Case cases[] = {
        {ToolKind::Stock, stock({product("Pens"), product("Pens")}),
         context.text(TextId::Repeat) + u"\nPens"},
        {ToolKind::Stock, stock({product(cyrillic), product(cyrillic)}),
         context.text(TextId::Repeat) + u"\n" + cyrillicCut},
        {ToolKind::Stock, stock({product("Pe\tns")}), context.text(TextId::Name)},
        {ToolKind::Stock, stock({product("Pens", "12a")}), context.text(TextId::Invalid)},
        {ToolKind::Payments, payments({{"101", "5"}, {"101", "6"}}, {}),
         context.text(TextId::Repeat) + u"\n101"},
        {ToolKind::Payments, payments({{"101", "5"}}, {{letters100, "101", "5"}}),
         context.text(TextId::Id) + u"\n" + std::u16string(64, u'x')},
        {ToolKind::Payments, payments({{"101", "5"}}, {{"P1", "101", "5"}, {"P1", "101", "6"}}),
         context.text(TextId::Conflict) + u"\nP1"},
        {ToolKind::Payments, payments({{"101", "5"}}, {{"P1", "101"}}),
         context.text(TextId::Invalid)},
        {ToolKind::Plan, plan({{"A", "Brief", "1", "-"}, {"A", "Copy", "1", "-"}}),
         context.text(TextId::Repeat) + u"\nA"},
        {ToolKind::Plan, plan({{"A", "Brief", "1", "B,B"}, {"B", "Copy", "1", "-"}}),
         context.text(TextId::Refs) + u"\nB"},
        {ToolKind::Plan, plan({{"A", "Brief", "1", "Z"}}), context.text(TextId::Missing) + u"\nZ"},
        {ToolKind::Plan,
         plan({{"K0", "Start", "1", "-"}, {"K2", "Brief", "1", "K1"}, {"K1", "Copy", "1", "K2"}}),
         context.text(TextId::Cycle) + u"\nK2"},
        {ToolKind::Plan, plan({{"A", "Brief", "1", "A, B"}}), context.text(TextId::Id) + u"\n B"},
        {ToolKind::Plan, plan({{"A", "Brief", "0", "-"}}), context.text(TextId::Invalid)},
        {ToolKind::Plan, plan(Table(101, Row{"A", "Brief", "1", "-"})),
         context.text(TextId::Invalid)},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array is the case's index, which a failure then
        // prints.
        SCOPED_TRACE(static_cast<int>(&c - cases));
        // The context is built for the tool of the case, while the expected texts come from the
        // Stock context, so these texts must read the same for all three tools.
        EXPECT_EQ(buildFailure({c.tool, Language::English}, c.document), c.expected);
    }
}

// Where the refusal stands in the document: "table T row R column C".
std::string placeOf(const ToolRules& rules, const Document& document) {
    try {
        buildReport(rules, document);
    } catch (const Refusal& refusal) {
        // Rows and columns count from 0. A refusal may lack either, and then that part is left
        // out.
        std::string place = "table " + std::to_string(refusal.table);
        if (refusal.row) place += " row " + std::to_string(*refusal.row);
        if (refusal.column) place += " column " + std::to_string(*refusal.column);
        return place;
    }
    // No expected place equals this text, so a document that is wrongly accepted fails the
    // comparison.
    return "(no failure)";
}

TEST(ReportBuilder, PlacesEngineRefusalsInTheDocument) {
    struct Case {
        ToolKind tool;
        Document document;
        std::string place;
    };
    // Engine positions are shifted back to the document. The second "Pens" is engine row 3, behind
    // the safety days row, and becomes row 2. The invoice "1 0" is at engine row 2, column 2;
    // taking off one invoice row and the tag column gives table 1, row 1, column 1.
    const Case cases[] = {
        // The second of a repeated name, past the safety days of the input.
        {ToolKind::Stock, stock({product("Pens"), product("Ink"), product("Pens")}),
         "table 0 row 2 column 0"},
        {ToolKind::Payments, payments({{"101", "5"}, {"101", "6"}}, {}), "table 0 row 1 column 0"},
        // Payments behind the invoices, their columns after the tag.
        {ToolKind::Payments, payments({{"101", "5"}}, {{"P1", "101", "5"}, {"P2", "1 0", "5"}}),
         "table 1 row 1 column 1"},
        {ToolKind::Payments,
         payments({{"101", "5"}, {"102", "5"}}, {{"P1", "101", "5"}, {"P1", "102", "5"}}),
         "table 1 row 1 column 0"},
        {ToolKind::Plan, plan({{"A", "Brief", "1", "-"}, {"B", "Copy", "1", "Z"}}),
         "table 0 row 1 column 3"},
        // The cycle at the task its message names.
        {ToolKind::Plan,
         plan({{"K0", "Start", "1", "-"}, {"K2", "Brief", "1", "K1"}, {"K1", "Copy", "1", "K2"}}),
         "table 0 row 1 column 3"},
        {ToolKind::Plan, plan({{"A", "Brief", "1", "-"}, {"A", "Copy", "1", "-"}}),
         "table 0 row 1 column 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        EXPECT_EQ(placeOf(rulesFor(c.tool), c.document), c.place);
    }
}

TEST(ReportBuilder, SafetyDaysAndEmptyTables) {
    const ToolContext context{ToolKind::Stock, Language::English};
    const Report empty = buildReport(context.rules(), stock({}));
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.totals, (Row{"0", "0", "0"}));
    // The safety days are checked even when there are no products, and the message names the field
    // and its range.
    EXPECT_EQ(buildFailure(context, stock({}, "400")),
              u"Safety days\n" + context.text(TextId::Numbers) + u" 0\u2013365.");
    // A tab inside the cell must not let it pass as 3 or as two cells; it is refused like a number
    // out of range.
    EXPECT_EQ(buildFailure(context, stock({product("Pens")}, "3\t4")),
              u"Safety days\n" + context.text(TextId::Numbers) + u" 0\u2013365.");

    // Payments without any invoice are refused, although a single payment for an unknown invoice
    // is reported once the table has invoices, as 109 in the sample below shows. Both tables empty
    // is a valid report of zeros.
    const ToolContext paymentsContext{ToolKind::Payments, Language::English};
    EXPECT_EQ(buildFailure(paymentsContext, payments({}, {{"P1", "101", "5"}})),
              context.text(TextId::InvoiceFirst));
    EXPECT_EQ(buildReport(paymentsContext.rules(), payments({}, {})).totals,
              (Row{"0", "0", "0", "0"}));

    EXPECT_EQ(buildReport(rulesFor(ToolKind::Plan), plan({})).totals, (Row{"0", "0", "0"}));
}

TEST(ReportBuilder, ReadsTheEngineReportOfEachSample) {
    struct Case {
        ToolKind tool;
        Table rows;
        Row totals;
    };
    // The totals follow from the rows: for Stock 72000 + 8400 = 80400, two products to order and
    // 30 + 24 = 54 units; for Plan the last day 12, four tasks without float and five tasks.
    const Case cases[] = {
        {ToolKind::Stock,
         {{"A4 paper", "56", "6", "30", "72000"},
          {"Pens", "56", "0", "0", "0"},
          {"Folders", "36", "2", "24", "8400"}},
         {"80400", "2", "54"}},
        {ToolKind::Payments,
         {{"101", "85000", "85000", "0", "0", "0"},
          {"102", "48000", "30000", "18000", "0", "0"},
          {"103", "26000", "30000", "0", "4000", "0"},
          {"109", "0", "7000", "0", "0", "7000"}},
         {"18000", "4000", "7000", "1"}},
        {ToolKind::Plan,
         {{"A", "Brief", "1", "2", "0"},
          {"B", "Design", "3", "6", "0"},
          {"C", "Copy", "3", "5", "6"},
          {"D", "Development", "7", "11", "0"},
          {"E", "Launch", "12", "12", "0"}},
         {"12", "4", "5"}},
    };
    for (const Case& c : cases) {
        const ToolContext context{c.tool, Language::English};
        const Report report = buildReport(
            context.rules(), TsvReader::parse(context.rules(), context.profile().sampleTsv));
        EXPECT_EQ(report.rows, c.rows);
        EXPECT_EQ(report.totals, c.totals);
    }
}

// The cells the views show, as a table.
Table cellsOf(TableView view) {
    // Copies the views into a Table, so that they compare with one written out in the test.
    Table table;
    for (const RowView row : view.rows()) table.emplace_back(row.begin(), row.end());
    return table;
}

// Payments joins both tables into one list, so a tag tells invoices from payments; Stock puts a
// one-cell row in front, and Plan passes its rows unchanged.
TEST(ReportBuilder, EngineInputRowsFollowTheTool) {
    const ToolContext context{ToolKind::Payments, Language::English};
    const Document document = payments({{"101", "5"}}, {{"P1", "101", "5"}});
    EXPECT_EQ(cellsOf(engineInputRows(context.rules(), document)),
              (Table{{"I", "101", "5"}, {"P", "P1", "101", "5"}}));
    EXPECT_EQ(cellsOf(engineInputRows(rulesFor(ToolKind::Stock), stock({product("Pens")}, "7"))),
              (Table{{"7"}, product("Pens")}));
    EXPECT_EQ(cellsOf(engineInputRows(rulesFor(ToolKind::Plan), plan({{"A", "Brief", "1", "-"}}))),
              (Table{{"A", "Brief", "1", "-"}}));
}

}  // namespace
