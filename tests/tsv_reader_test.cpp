/*
 * Drives TsvReader::parse and the row checks with hand-made text and compares the resulting
 * Document, or the refusal as the user would read it. ToolContext supplies a tool's rules and
 * turns a thrown refusal into text, which parseFailure hands back for comparison. At the size,
 * line, row and name limits an accepted input is paired with one just beyond, which pins the limit
 * and, for rows, the order of the checks. The tests build their own contexts and share constants,
 * so their order doesn't matter.
 */
#include "document/tsv_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "thrown_text.h"
#include "tool_context.h"

namespace {

constexpr std::string_view mark = "\xEF\xBB\xBF";

const ToolContext english{ToolKind::Stock, Language::English};

// Builds the text of a range refusal: column header, line break, then the Numbers words, the range
// and a full stop. The dash in the ranges passed in is U+2013, not a hyphen.
std::u16string rangeMessage(std::u16string_view header, std::u16string_view range) {
    return std::u16string(header) + u"\n" + english.text(TextId::Numbers) + u" " +
           std::u16string(range) + u".";
}

// Text that parses comes back as "(no failure)", so a missing refusal shows up as a mismatch.
std::u16string parseFailure(ToolKind tool, std::string_view tsv) {
    const ToolContext context{tool, Language::English};
    return context.messageOf([&] { TsvReader::parse(context.rules(), tsv); });
}

std::string repeated(std::string_view line, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result.append(line);
    return result;
}

// The limit is 2097152 bytes, 2 * 1024 * 1024, and padding counts: the added newlines make no
// rows, so the sample still gives 3, but one more of them is refused.
TEST(TsvReader, SizeAndNulRules) {
    const ToolContext context{ToolKind::Stock, Language::English};
    const std::string sample = context.profile().sampleTsv;
    const std::string largest = sample + std::string(2097152 - sample.size(), '\n');
    EXPECT_EQ(TsvReader::parse(context.rules(), largest).primary.size(), 3u);
    EXPECT_EQ(parseFailure(ToolKind::Stock, largest + "\n"), context.text(TextId::Read));
    EXPECT_EQ(parseFailure(ToolKind::Stock, ""), context.text(TextId::Read));
    // Built with a count because appending the literal "\0" would add nothing: it reads as an
    // empty C string.
    EXPECT_EQ(parseFailure(ToolKind::Stock, sample + std::string(1, '\0')),
              context.text(TextId::Read));
}

TEST(TsvReader, LineEndsMarksAndEmptyLines) {
    const ToolContext context{ToolKind::Plan, Language::English};
    const Document expected =
        TsvReader::parse(context.rules(), "A\tBrief\t2\t-\nB\tDesign\t4\tA\n");
    // Without this the variants could all match an empty document and pass.
    EXPECT_EQ(expected.primary.size(), 2u);
    const std::string variants[] = {
        "A\tBrief\t2\t-\r\nB\tDesign\t4\tA\r\n",
        "A\tBrief\t2\t-\nB\tDesign\t4\tA",
        "A\tBrief\t2\t-\r\nB\tDesign\t4\tA\r",
        "\n\r\nA\tBrief\t2\t-\n\n\r\n\nB\tDesign\t4\tA\n\n",
        // Long runs of empty lines, as padded files have them.
        repeated("\r\n", 150) + "A\tBrief\t2\t-\n" + repeated("\n", 150) + "\r\n\n" +
            repeated("\r\n", 99) + "B\tDesign\t4\tA" + repeated("\r\n", 70),
        std::string(mark) + "A\tBrief\t2\t-\nB\tDesign\t4\tA\n",
        // The mark is dropped on every line until the first non-empty one.
        std::string(mark) + "\r\n" + std::string(mark) + "A\tBrief\t2\t-\nB\tDesign\t4\tA\n",
    };
    for (const std::string& variant : variants) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(TsvReader::parse(context.rules(), variant), expected);
    }
    // Later on the mark stays in the first cell.
    const Document marked = TsvReader::parse(
        context.rules(), "A\tBrief\t2\t-\n" + std::string(mark) + "B\tDesign\t4\tA\n");
    EXPECT_EQ(marked.primary[1][0], std::string(mark) + "B");
}

// The 4096 bytes include spaces that are trimmed later but not the line end: 11 bytes of row and
// 4085 spaces pass with "\r\n" after them, and one more space is refused.
TEST(TsvReader, LineLengthLimit) {
    const ToolContext context{ToolKind::Plan, Language::English};
    const std::string row = "A\tBrief\t2\t-";
    const std::string longest = row + std::string(4096 - row.size(), ' ');
    EXPECT_EQ(TsvReader::parse(context.rules(), longest + "\r\n").primary[0][3], "-");
    EXPECT_EQ(parseFailure(ToolKind::Plan, longest + " \r\n"), context.text(TextId::Invalid));
}

TEST(TsvReader, RowLimitComesBeforeTheRowCheck) {
    const ToolContext context{ToolKind::Plan, Language::English};
    std::string plan;
    for (int i = 0; i < 100; ++i) plan += "T" + std::to_string(i) + "\tTask\t1\t-\n";
    EXPECT_EQ(TsvReader::parse(context.rules(), plan).primary.size(), 100u);
    // The extra row has two cells instead of four and would be refused by itself, but as row 101
    // it gives Limit.
    EXPECT_EQ(parseFailure(ToolKind::Plan, plan + "X\tTask\n"), context.text(TextId::Limit));

    // The two tables have a limit of 500 rows each, not one between them. Repeated invoice numbers
    // and payment IDs pass the reader.
    const std::string payments = repeated("I\t101\t5\n", 500) + repeated("P\tP1\t101\t5\n", 500);
    const Document loaded = TsvReader::parse(rulesFor(ToolKind::Payments), payments);
    EXPECT_EQ(loaded.primary.size(), 500u);
    EXPECT_EQ(loaded.secondary.size(), 500u);
    EXPECT_EQ(parseFailure(ToolKind::Payments, payments + "I\t1\n"), context.text(TextId::Limit));
    EXPECT_EQ(parseFailure(ToolKind::Payments, payments + "P\tP1\t101\t5\n"),
              context.text(TextId::Limit));
    // A tag followed by spaces is no tag, whatever the table holds.
    EXPECT_EQ(parseFailure(ToolKind::Payments, payments + "I   \n"), context.text(TextId::Invalid));
}

TEST(TsvReader, RejectsWhatTheRulesRefuse) {
    struct Case {
        ToolKind tool;
        std::string tsv;
        std::u16string expected;
    };
    const ToolContext context{ToolKind::Stock, Language::English};
    // The name limit counts UTF-16 units: 24 letters plus 12 emoji of two units each make 48,
    // though they take 24 + 12 * 4 = 72 bytes. One more letter makes 49 and is refused.
    const std::string nameOf48 = std::string(24, 'a') + repeated("\xF0\x9F\x93\xA6", 12);
    // Empty lines alone are Invalid, while text of no bytes gives Read. A trailing tab counts as a
    // further, empty cell. The three byte cases are a DEL character, a lead byte without its
    // continuation byte and a surrogate encoded in UTF-8. A mark on the second line stays in the
    // cell, so the tag there is no longer "I". In a plan "-" can't be mixed with IDs.
    const Case cases[] = {
        {ToolKind::Stock, "3\n", context.text(TextId::Invalid)},
        {ToolKind::Stock, "3\nPens\t82\t7\t5\t10\t180\t\n", context.text(TextId::Invalid)},
        {ToolKind::Stock, "3\nPens\t82\t7\t5\n", context.text(TextId::Invalid)},
        {ToolKind::Stock, "3\nPens\t82\t7\t5\t0\t180\n",
         rangeMessage(u"Units per pack", u"1\u201399999")},
        {ToolKind::Stock, "3\nPens\t1000000\t7\t5\t10\t180\n",
         rangeMessage(u"On hand", u"0\u2013999999")},
        {ToolKind::Stock, "3\nPens\t82\t7\t5\t10\t-1\n",
         rangeMessage(u"Unit cost, \u20B8", u"0\u20139999999")},
        {ToolKind::Stock, "3\n \t82\t7\t5\t10\t180\n", context.text(TextId::Name)},
        {ToolKind::Stock, "3\n" + nameOf48 + "a\t82\t7\t5\t10\t180\n", context.text(TextId::Name)},
        {ToolKind::Stock, "3\nPe\x7Fns\t82\t7\t5\t10\t180\n", context.text(TextId::Invalid)},
        {ToolKind::Stock, "3\nPens\xC3\x28\t82\t7\t5\t10\t180\n", context.text(TextId::Invalid)},
        {ToolKind::Stock, "3\nPens\xED\xA0\x80\t82\t7\t5\t10\t180\n",
         context.text(TextId::Invalid)},
        {ToolKind::Payments, "i\t101\t5\n", context.text(TextId::Invalid)},
        {ToolKind::Payments, " I\t101\t5\n", context.text(TextId::Invalid)},
        {ToolKind::Payments, "I\t101\t5\n" + std::string(mark) + "I\t102\t5\n",
         context.text(TextId::Invalid)},
        {ToolKind::Payments, "P\tP1\t101\t5\n", context.text(TextId::InvoiceFirst)},
        {ToolKind::Payments, "I\t101\t0\n", rangeMessage(u"Amount, \u20B8", u"1\u2013999999999")},
        {ToolKind::Payments, "I\t" + std::string(2049, 'a') + "\t5\n",
         context.text(TextId::Invalid)},
        {ToolKind::Plan, "A\tBrief\t2\tA,,B\n", context.text(TextId::Refs)},
        {ToolKind::Plan, "A\tBrief\t2\tA,\n", context.text(TextId::Refs)},
        {ToolKind::Plan, "A\tBrief\t2\t-,B\n", context.text(TextId::Refs)},
        {ToolKind::Plan, "A\tBrief\t2\tB\xC3\xA9\n", context.text(TextId::Refs)},
        {ToolKind::Plan, "A\tBrief\t0\t-\n", rangeMessage(u"Days", u"1\u2013365")},
        {ToolKind::Plan, "\n\r\n", context.text(TextId::Invalid)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tsv);
        EXPECT_EQ(parseFailure(c.tool, c.tsv), c.expected);
    }
}

TEST(TsvReader, TrimsAndNormalizes) {
    const ToolContext context{ToolKind::Stock, Language::English};
    const std::string nameOf48 = std::string(24, 'a') + repeated("\xF0\x9F\x93\xA6", 12);
    // The first Stock line is taken whole and trimmed at its ends: the inner tab stays, and
    // parsing doesn't refuse "7\t8" for not being a number.
    const Document stock =
        TsvReader::parse(context.rules(), " 7\t8 \r\n " + nameOf48 + " \t 26 \t8\t4\t5\t2400\n");
    EXPECT_EQ(stock.safetyDays, "7\t8");
    EXPECT_EQ(stock.primary[0], (Row{nameOf48, "26", "8", "4", "5", "2400"}));

    // Predecessor lists lose the spaces round their parts but keep duplicates, and an empty list
    // becomes "-".
    const Document plan =
        TsvReader::parse(rulesFor(ToolKind::Plan),
                         "A\tBrief\t2\t\nB\tDesign\t4\t A , B \nC\tCopy\t3\tA,A\nD\tDev\t1\t -\n");
    EXPECT_EQ(plan.primary[0][3], "-");
    EXPECT_EQ(plan.primary[1][3], "A,B");
    EXPECT_EQ(plan.primary[2][3], "A,A");
    EXPECT_EQ(plan.primary[3][3], "-");
    // The plan text has no safety days line, yet the document holds "3".
    EXPECT_EQ(plan.safetyDays, "3");
}

TEST(TsvReader, EverySampleParses) {
    struct Expected {
        ToolKind tool;
        std::size_t primary;
        std::size_t secondary;
    };
    const Expected samples[] = {
        {ToolKind::Stock, 3, 0}, {ToolKind::Payments, 3, 6}, {ToolKind::Plan, 5, 0}};
    for (const Expected& sample : samples) {
        for (const Language language : {Language::Russian, Language::Kazakh, Language::English}) {
            const ToolContext context{sample.tool, language};
            const Document document =
                TsvReader::parse(context.rules(), context.profile().sampleTsv);
            EXPECT_EQ(document.primary.size(), sample.primary);
            EXPECT_EQ(document.secondary.size(), sample.secondary);
            EXPECT_EQ(document.safetyDays, "3");
        }
    }
}

// checkRow rewrites the cells it is given: spaces go, while the leading zero of "050" stays. Table
// 1 is payments and table 0 invoices, which take two cells, so the third one is refused.
TEST(RowChecks, CheckRowNormalizesInPlaceAndNamesTheColumn) {
    const ToolContext context{ToolKind::Payments, Language::Kazakh};
    Row payment{" P1 ", "101 ", " 050"};
    checkRow(context.rules().tables[1], payment);
    EXPECT_EQ(payment, (Row{"P1", "101", "050"}));
    Row invoice{"101", "5", "x"};
    EXPECT_EQ(context.messageOf([&] { checkRow(context.rules().tables[0], invoice); }),
              context.text(TextId::Invalid));
    EXPECT_EQ(checkBoundedInteger("0365", {0, 365}), 365);
    // The last two arguments pick the header for the message: table 1, column 2. The upper end 365
    // is itself allowed, so 366 is the first value refused.
    EXPECT_EQ(context.messageOf([] {
        checkBoundedInteger("366", {0, 365}, 1, 2);
    }),
              context.profile().inputColumns[1][2] + u"\n" + context.text(TextId::Numbers) +
                  u" 0\u2013365.");
}

}  // namespace
