/*
 * Checks both directions of the clipboard: clipboardText turns titles and rows into tab-separated
 * UTF-16 lines, and pasteRows reads such text into a document after a given row, or at the end for
 * -1. Bad lines make pasteRows throw, and the tests compare the whole message, line number
 * included. Rules that need the whole table are left to Session::commit, which is handed the
 * RowOrigins that pasteRows returned so that it can still name the pasted line.
 */
#include "document/clipboard_text.h"

#include <gtest/gtest.h>

#include <string>

#include "document/text_format.h"
#include "document/tsv_reader.h"
#include "session/session.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "thrown_text.h"
#include "tool_context.h"

namespace {

// The index of the first pasted row, or -1 when nothing was pasted.
int firstRowOf(const RowOrigins& pasted) {
    // The empty case is asked first, so a paste of nothing is told apart from one that landed at
    // row 0.
    return pasted.lines.empty() ? -1 : static_cast<int>(pasted.firstRow);
}

// An empty cell still gets its tab, so the columns after it stay in place, and titles without rows
// still end in CRLF.
TEST(ClipboardText, TitlesThenRowsAsStoredWithCrLf) {
    const Table rows = {{"Мука", "1234567", "8"}, {"", "0", "x y"}};
    EXPECT_EQ(clipboardText({u"Товар", u"Остаток", u"Расход"}, rows),
              u"Товар\tОстаток\tРасход\r\nМука\t1234567\t8\r\n\t0\tx y\r\n");
    EXPECT_EQ(clipboardText({u"A"}, {}), u"A\r\n");
}

// What a copy gives back pastes to the same rows, its title line skipped.
TEST(PasteRows, CopiedTableComesBackUnchanged) {
    for (const ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        const ToolContext context{tool, Language::Kazakh};
        const Document original = context.sample();
        // Payments goes round twice, for primary as table 0 and secondary as table 1; the other
        // tools stop after table 0.
        for (int table = 0; table < (tool == ToolKind::Payments ? 2 : 1); ++table) {
            const Table& rows = table == 0 ? original.primary : original.secondary;
            const std::u16string copied =
                clipboardText(context.profile().inputColumns[table], rows);
            Document document;
            // The title line gives no row, so in an empty document the first pasted row is row 0.
            EXPECT_EQ(firstRowOf(pasteRows(context.rules(), document, table, -1, copied)), 0);
            EXPECT_EQ(table == 0 ? document.primary : document.secondary, rows);
        }
    }
}

// Cells that would run as formulas or hold quotes are copied as spreadsheets
// take them, and paste back unchanged.
TEST(PasteRows, GuardedAndQuotedCellsComeBackUnchanged) {
    // Each row tries one form of cell: a formula that also holds quotes, quotes alone, a leading
    // plus sign, and an apostrophe that belongs to the text.
    const ToolContext context{ToolKind::Plan, Language::English};
    const Table rows = {{"A", "=HYPERLINK(\"http://x\";\"x\")", "2", "-"},
                        {"B", "Бумага \"Снегурочка\"", "3", "A"},
                        {"C", "+7 @home", "1", "A,B"},
                        {"D", "'quoted", "1", "-"}};
    const std::u16string copied = clipboardText(context.profile().inputColumns[0], rows);
    // A cell starting with = or + gets an apostrophe in front, and one holding quotes is wrapped
    // in quotes with the inner ones doubled. 'quoted is written as it stands, so pasting must drop
    // the apostrophe of '+7 @home but keep this one.
    EXPECT_EQ(copied,
              u"ID\tTask\tDays\tPredecessors\r\n"
              u"A\t\"'=HYPERLINK(\"\"http://x\"\";\"\"x\"\")\"\t2\t-\r\n"
              u"B\t\"Бумага \"\"Снегурочка\"\"\"\t3\tA\r\n"
              u"C\t'+7 @home\t1\tA,B\r\n"
              u"D\t'quoted\t1\t-\r\n");
    Document document;
    EXPECT_EQ(firstRowOf(pasteRows(context.rules(), document, 0, -1, copied)), 0);
    EXPECT_EQ(document.primary, rows);
}

// One paste into the invoices table that is expected to succeed, with the place it is asked for
// and the table it leaves.
struct PasteCase {
    // Becomes part of the test's name, so it must be unique in its suite and made of letters,
    // digits and underscores.
    const char* name;
    std::u16string text;
    // The row to paste after, counted from 0, or -1 for the end of the table.
    int afterRow;
    int firstRow;   // the result
    Table primary;  // afterwards
};

class PasteShapes : public testing::TestWithParam<PasteCase> {};

// Every case starts from invoices 1 and 2, so afterRow 0 puts the first new row at 1, while -1 and
// 1 both put it at 2.
TEST_P(PasteShapes, LineEndsTitlesAndPlace) {
    const ToolContext context{ToolKind::Payments, Language::Russian};
    Document document;
    document.primary = {{"1", "10"}, {"2", "20"}};
    const PasteCase& c = GetParam();
    EXPECT_EQ(firstRowOf(pasteRows(context.rules(), document, 0, c.afterRow, c.text)), c.firstRow);
    EXPECT_EQ(document.primary, c.primary);
}

// The same rows the test body starts from, for cases that paste nothing; the two must be changed
// together.
const Table kept = {{"1", "10"}, {"2", "20"}};

// The less obvious cases: 150,00 has two digits after its comma, which makes the comma a decimal
// mark, so 2,000 on the line before reads as 2. Titles in another order move the cells, so "70, 7"
// under Сумма and Invoice ID is stored as invoice 7 with amount 70. Titles are known in other
// languages than the context's Russian, and a heading line above them is skipped too. A line
// holding just a tab counts as blank.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, PasteShapes,
    testing::Values(
        PasteCase{"crlf_after_first",
                  u"7\t70\r\n8\t80\r\n",
                  0,
                  1,
                  {{"1", "10"}, {"7", "70"}, {"8", "80"}, {"2", "20"}}},
        PasteCase{"lf_no_final_end",
                  u"7\t70\n8\t80",
                  -1,
                  2,
                  {{"1", "10"}, {"2", "20"}, {"7", "70"}, {"8", "80"}}},
        PasteCase{"after_last", u" 7 \t 70 \n", 1, 2, {{"1", "10"}, {"2", "20"}, {"7", "70"}}},
        PasteCase{"numbers_as_shown",
                  u"7\t1 234,00 ₸\n8\t12\u00A0000\n",
                  -1,
                  2,
                  {{"1", "10"}, {"2", "20"}, {"7", "1234"}, {"8", "12000"}}},
        PasteCase{"english_titles",
                  u"Invoice ID\tAmount, ₸\r\n7\t70\r\n",
                  -1,
                  2,
                  {{"1", "10"}, {"2", "20"}, {"7", "70"}}},
        PasteCase{"kazakh_titles",
                  u"Шот нөмірі\tСома, ₸\n7\t70\n",
                  -1,
                  2,
                  {{"1", "10"}, {"2", "20"}, {"7", "70"}}},
        PasteCase{"empty_and_blank_rows",
                  u"\r\n7\t70\r\n\t\r\n\r\n",
                  -1,
                  2,
                  {{"1", "10"}, {"2", "20"}, {"7", "70"}}},
        PasteCase{"mark_settled_by_another_line",
                  u"7\t2,000\n8\t150,00\n",
                  -1,
                  2,
                  {{"1", "10"}, {"2", "20"}, {"7", "2"}, {"8", "150"}}},
        PasteCase{"a_sheets_own_titles",
                  u"Наименование\tСумма, тг\r\n7\t70\r\n",
                  -1,
                  2,
                  {{"1", "10"}, {"2", "20"}, {"7", "70"}}},
        PasteCase{"title_line_then_titles",
                  u"Счета за май\r\n№ счёта\tСумма, ₸\r\n7\t70\r\n",
                  -1,
                  2,
                  {{"1", "10"}, {"2", "20"}, {"7", "70"}}},
        PasteCase{"titles_in_another_order",
                  u"Сумма\tInvoice ID\r\n70\t7\r\n80\t8\r\n",
                  -1,
                  2,
                  {{"1", "10"}, {"2", "20"}, {"7", "70"}, {"8", "80"}}},
        PasteCase{"nothing_but_titles", u"Invoice ID\tAmount, ₸\r\n", -1, -1, kept},
        PasteCase{"no_text", u"", 0, -1, kept}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// Titles are looked for above the data, so a title line after the row "7, 70" is read as a row
// itself and fails on its amount cell, which is no number.
TEST(PasteRows, TitlesOfAnotherTableOrLaterLinesAreData) {
    const ToolContext context{ToolKind::Payments, Language::English};
    Document document;
    // The payments table's titles are refused as invoice rows.
    EXPECT_EQ(context.messageOf([&] {
        pasteRows(context.rules(), document, 0, -1, u"7\t70\nInvoice ID\tAmount, ₸");
    }),
              u"Clipboard line 2:\nAmount, ₸\n" + context.text(TextId::ImportNumber));
}

// One paste that pasteRows itself must refuse, with the full English message: the line, the column
// where there is one to name, and the reason.
struct Refusal {
    const char* name;
    ToolKind tool;
    std::u16string text;
    std::u16string message;
};

class PasteRefusals : public testing::TestWithParam<Refusal> {};

// All rows or none: the document is untouched and the message names the line.
TEST_P(PasteRefusals, NameTheLineAndChangeNothing) {
    const Refusal& c = GetParam();
    const ToolContext context{c.tool, Language::English};
    Document document = context.sample();
    // Taken before the paste, so the comparison at the end covers both tables and not just the one
    // pasted into.
    const Document before = document;
    // In several cases the first line is a good row and a later one fails, so a paste that stored
    // rows as it read them would be caught here.
    EXPECT_EQ(context.messageOf([&] { pasteRows(context.rules(), document, 0, 0, c.text); }),
              c.message);
    EXPECT_EQ(document, before);
}

INSTANTIATE_TEST_SUITE_P(
    Clipboard, PasteRefusals,
    testing::Values(
        Refusal{"fraction", ToolKind::Stock, u"Oil\t1\t2\t3\t4\t5\nSalt\t1,5\t2\t3\t4\t5",
                u"Clipboard line 2:\nOn hand\nEnter a whole number without a sign or fraction, "
                u"such as 1 234 or 1 234,00."},
        Refusal{"fraction_not_thousands", ToolKind::Stock, u"Oil\t1\t0,500\t3\t4\t5",
                u"Clipboard line 1:\nDaily use\nEnter a whole number without a sign or "
                u"fraction, such as 1 234 or 1 234,00."},
        Refusal{
            "ambiguous", ToolKind::Stock, u"Oil\t1\t2\t3\t4\t5\nSalt\t1,500\t2\t3\t4\t5",
            u"Clipboard line 2:\nOn hand\nThe number can be read two ways. Write 1500 or 1 500, or "
            u"give the decimal mark: --decimal-mark comma or period."},
        Refusal{"marks_disagree", ToolKind::Stock,
                u"Oil\t1\t2\t3\t4\t1 234.50\nSalt\t1\t2\t3\t4\t150,00",
                u"Clipboard line 2:\nUnit cost, ₸\nThe decimal mark here is “.”, but this number "
                u"has “,”. "
                u"Write all numbers with the same decimal mark."},
        Refusal{"hidden_mark", ToolKind::Stock, u"Oil\t1\t2\t3\t4\t5\n\u202EOil\t1\t2\t3\t4\t5",
                u"Clipboard line 2:\nProduct\nThe cell holds an invisible direction mark or "
                u"byte-order mark (U+202A–U+202E, U+2066–U+2069, U+FEFF) that makes its text show "
                u"as something else. Type the cell again."},
        Refusal{
            "cell_count", ToolKind::Stock, u"Oil\t1\t2\t3\t4\t5\r\nOil\t1\r\n",
            u"Clipboard line 2:\n6 cells expected, 2 found. Copy every column of the row in the "
            u"spreadsheet."},
        Refusal{"name", ToolKind::Plan, u"X\t\t2\t-",
                u"Clipboard line 1:\nTask\nEnter a name of up to 48 characters."},
        Refusal{"predecessors", ToolKind::Plan, u"\n\nX\tWork\t2\tA;_B",
                u"Clipboard line 3:\nPredecessors\nList unique task IDs separated by commas."},
        Refusal{"title_row_with_digits", ToolKind::Stock,
                u"Item\tStock\tUse\tDays\tPer pack\tPrice for 1 pc\nOil\t1\t2\t3\t4\t5",
                u"Clipboard line 1:\nUnit cost, ₸\nEnter a whole number without a sign or "
                u"fraction, such as 1 234 or 1 234,00.\nIf this is a title row, it must hold no "
                u"digits in number columns; or leave it out of the copy."},
        Refusal{"title_of_another_column", ToolKind::Payments, u"Amount\tAmount\n7\t70",
                u"Clipboard line 1:\nInvoice ID\nThis is the title of another column of the "
                u"table, “Amount, ₸”. Put the columns in the table's order, or title every "
                u"column as the tool does."},
        Refusal{"line_break", ToolKind::Stock, u"Oil\t1\t2\t3\t4\t5\n\"Oil\nSalt\"\t1\t2\t3\t4\t5",
                u"Clipboard line 2:\nProduct\nThe cell holds a line break. Remove it in the "
                u"spreadsheet and copy the cells again."},
        Refusal{"lone_surrogate", ToolKind::Stock,
                std::u16string(u"Oil\t1\t2\t3\t4\t5\n") + char16_t(0xD800) + u"\t1\t2\t3\t4\t5",
                u"Clipboard line 2:\nThe copied text holds a damaged character. Copy the cells "
                u"again."}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// The same text "2,000" is read both ways: with a period as decimal mark the comma groups
// thousands and gives 2000, with a comma as decimal mark it gives 2. Without a mark and with no
// other number to settle it, it would be refused.
TEST(PasteRows, AGivenDecimalMarkReadsAmbiguousNumbers) {
    const ToolContext context{ToolKind::Payments, Language::English};
    Document document;
    EXPECT_EQ(
        firstRowOf(pasteRows(context.rules(), document, 0, -1, u"7\t2,000", DecimalMark::Period)),
        0);
    EXPECT_EQ(
        firstRowOf(pasteRows(context.rules(), document, 0, -1, u"8\t2,000", DecimalMark::Comma)),
        1);
    EXPECT_EQ(document.primary, (Table{{"7", "2000"}, {"8", "2"}}));
}

// The limit for this tool is 100 rows, and a paste that goes past it is refused whole instead of
// being filled up to the limit.
TEST(PasteRows, RowLimitHoldsAndNamesTheFirstLineBeyondIt) {
    const ToolContext context{ToolKind::Plan, Language::English};
    Document document;
    std::u16string lines = u"ID\tTask\tDays\tPredecessors\r\n";
    for (int i = 0; i < 101; ++i) lines += u"T" + formatDecimal(i) + u"\tWork\t1\t-\r\n";
    EXPECT_EQ(context.messageOf([&] { pasteRows(context.rules(), document, 0, -1, lines); }),
              u"Clipboard line 102:\n" + context.text(TextId::Limit));
    EXPECT_TRUE(document.primary.empty());

    // Cuts the text just before T100, leaving T0 to T99, which fill the table exactly.
    lines.resize(lines.rfind(u"T100"));
    EXPECT_EQ(firstRowOf(pasteRows(context.rules(), document, 0, -1, lines)), 0);
    EXPECT_EQ(document.primary.size(), 100u);
    // With the table full, the first line of the next paste is already one too many.
    EXPECT_EQ(
        context.messageOf([&] { pasteRows(context.rules(), document, 0, -1, u"X\tMore\t1\t-"); }),
        u"Clipboard line 1:\n" + context.text(TextId::Limit));
}

// One paste whose rows are each acceptable alone but break a rule once they stand in the sample's
// table.
struct WholeTableCase {
    const char* name;
    ToolKind tool;
    Language language;
    // The table pasted into: 0 for primary, 1 for secondary.
    int view;
    std::u16string text;
    std::u16string message;
};

class PastedWholeTableRefusals : public testing::TestWithParam<WholeTableCase> {};

// A rule only the whole table shows names the pasted line of the row it is
// about when the pasted copy is committed; nothing changes.
TEST_P(PastedWholeTableRefusals, NameThePastedLine) {
    const WholeTableCase& c = GetParam();
    const ToolContext context{c.tool, c.language};
    Session session(c.tool, c.language);
    session.loadSample();
    Document copy = session.document();
    // Pasted after the first row: a repeat's second row may be one that was there.
    const RowOrigins pasted = pasteRows(context.rules(), copy, c.view, 0, c.text);
    // The commit takes the edited copy, the row the paste starts at and the origins of that one
    // paste, from which the row at fault is traced back to its clipboard line.
    EXPECT_EQ(context.messageOf([&] {
        session.commit(std::move(copy), static_cast<int>(pasted.firstRow), {&pasted, 1});
    }),
              c.message);
    // The session still counts as holding the sample, so the refused copy did not replace its
    // document.
    EXPECT_TRUE(session.sample());
}

INSTANTIATE_TEST_SUITE_P(
    Clipboard, PastedWholeTableRefusals,
    testing::Values(
        WholeTableCase{
            "repeat_ru", ToolKind::Stock, Language::Russian, 0,
            u"Скрепки\t1\t2\t3\t4\t5\r\nРучки\t1\t2\t3\t4\t5\r\n",
            u"Строка 2 в буфере обмена:\nЭто название или код уже есть в таблице.\nРучки"},
        WholeTableCase{"repeat_before_its_twin_kk", ToolKind::Stock, Language::Kazakh, 0,
                       u"Қаламдар\t1\t2\t3\t4\t5\r\n",
                       u"Алмасу буферіндегі 1-жол:\n" + text(Language::Kazakh, TextId::Repeat) +
                           u"\nҚаламдар"},
        // The cycle at the task its message names, which is no highlighted row.
        WholeTableCase{"cycle_kk", ToolKind::Plan, Language::Kazakh, 0,
                       u"Z\tТексеру\t1\t-\r\nX\tЖазу\t1\tY\r\nY\tОқу\t1\tX\r\n",
                       u"Алмасу буферіндегі 2-жол:\nТапсырмалар бір-біріне тәуелді. Белгіленген "
                       u"байланысты өзгертіңіз.\nX"},
        WholeTableCase{"missing_en", ToolKind::Plan, Language::English, 0,
                       u"ID\tTask\tDays\tPredecessors\r\nZ\tCheck\t1\tQ\r\n",
                       u"Clipboard line 2:\n" + text(Language::English, TextId::Missing) + u"\nQ"},
        WholeTableCase{"conflict_en", ToolKind::Payments, Language::English, 1,
                       u"P8\t101\t10\r\nP1\t102\t5\r\n",
                       u"Clipboard line 2:\nThis payment ID has another amount or invoice. Check "
                       u"both entries.\nP1"},
        WholeTableCase{"id_en", ToolKind::Payments, Language::English, 1, u"P8\t1 0\t10\r\n",
                       u"Clipboard line 1:\n" + text(Language::English, TextId::Id) + u"\n1 0"}),
    [](const testing::TestParamInfo<WholeTableCase>& info) {
        return std::string(info.param.name);
    });

TEST(PasteRows, EveryLanguageNamesTheLine) {
    const ToolContext russian{ToolKind::Stock, Language::Russian};
    const ToolContext kazakh{ToolKind::Stock, Language::Kazakh};
    Document document;
    EXPECT_EQ(russian.messageOf([&] { pasteRows(russian.rules(), document, 0, -1, u"\n\n\nx"); }),
              u"Строка 4 в буфере обмена:\nОжидалось ячеек: 6, в строке: 1. Скопируйте в таблице "
              u"все столбцы строки.");
    EXPECT_EQ(kazakh.messageOf([&] { pasteRows(kazakh.rules(), document, 0, -1, u"x"); }),
              u"Алмасу буферіндегі 1-жол:\nКүтілген ұяшық саны: 6, жолда: 1. Кестеде жолдың барлық "
              u"бағанын көшіріңіз.");
}

}  // namespace
