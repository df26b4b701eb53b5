/*
 * Imports spreadsheets and compares the outcome either with the document parsed from equal
 * tab-separated text or with the exact message the user would see. Most books are put together in
 * memory from sheets of rows; a few are read from the test data. A ToolContext supplies the table
 * rules and the language, and its messageOf turns a refusal into text, "(no failure)" standing for
 * success. The last test leaves books aside and checks how one stored cell becomes the text of a
 * number or text column.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "document/spreadsheet_import.h"
#include "document/tsv_reader.h"
#include "document/workbook_cells.h"
#include "tool_context.h"
#include "xlsx_builder.h"

namespace {

// Binary mode keeps the archive's bytes unchanged on Windows. A file that cannot be opened gives
// an empty string, not an error, so a wrong name shows up only later, in the import's message.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(AMBREL_TEST_DATA) + "/workbooks/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The prefix of each cell picks how it is stored: "s:" as text, "n:" as a number. No safety days
// are among the titles, which is why tests that use this row pass fallbackSafetyDays.
std::string header() {
    return xlsxRow(1, {"s:Product", "s:On hand", "s:Daily use", "s:Lead days", "s:Units per pack",
                       "s:Unit cost"});
}

// A stock book whose second row holds the given cell in column B.
std::string stockWith(const std::string& onHand) {
    // The cells around column B are valid, so a refusal can only concern the cell under test. The
    // title row is row 1, which makes the data row number 2.
    return makeZip(xlsxBookParts(
        {{"Товары", header() + xlsxRow(2, {"s:A4 paper", onHand, "n:8", "n:4", "n:5", "n:2"})}}));
}

TEST(WorkbookImport, ReadsTheFirstVisibleSheetByStoredValues) {
    const ToolContext stock{ToolKind::Stock, Language::English};
    const std::string book = fixture("stock.xlsx");
    // Filled inside the lambda, so it stays a default document if the import throws; the check of
    // the message then tells why the comparison below fails as well.
    Document imported;
    EXPECT_EQ(stock.messageOf([&] {
        imported = importSpreadsheet(stock.rules(), {u"stock.xlsx", book}, {});
    }),
              u"(no failure)");
    // In the text form the first line holds one value on its own, 3, and each later line one
    // product with its six fields.
    EXPECT_EQ(imported,
              TsvReader::parse(stock.rules(),
                               "3\nA4 paper\t26\t8\t4\t5\t12000\nPens\t1082\t7\t5\t10\t180\n"));
}

TEST(WorkbookImport, RefusesCellsThatAreNoValueOfTheirColumn) {
    const ToolContext stock{ToolKind::Stock, Language::English};
    // Every refusal below must begin with this place; the case table holds only the reason that
    // follows it.
    const std::u16string place = u"book.xlsx, sheet “Товары”, row 2, column B “On hand”\n";
    // Values a hair away from a whole number pass: 84999.99999999999 counts as 85000, and the tiny
    // negative as 0, without a sign to be refused. 12.5 is a real fraction and does not pass.
    // Cases without a prefix are raw XML that continues the opened cell tag, hence the leading
    // space before an attribute or the bare ">". The text "12 000,00" is a whole number despite
    // its decimals, since they are zero.
    const std::pair<std::string, std::u16string> cases[] = {
        {"n:12.5", u"The cell holds a fraction. Enter a whole number, such as 1 234."},
        {"n:84999.99999999999", u"(no failure)"},
        {"n:-0.0000000000001", u"(no failure)"},
        {R"( t="d"><v>2024-03-05</v>)",
         u"The cell holds a date or time. Enter the number, not a date."},
        {R"( t="b"><v>1</v>)", u"The cell holds TRUE or FALSE. Enter a number or text."},
        {R"( t="e"><v>#N/A</v>)",
         u"The cell holds the error #N/A. Correct the formula in the spreadsheet."},
        {R"(><f>B1*2</f>)",
         u"The cell's formula was saved without its value. Open the workbook in the "
         u"spreadsheet, save it and import it again."},
        {"s:12 000,00", u"(no failure)"},
        {"s:twelve",
         u"Enter a whole number without a sign or fraction, such as 1 234 or 1 234,00."},
    };
    for (const auto& [cell, reason] : cases) {
        const std::string book = stockWith(cell);
        const std::u16string message = stock.messageOf([&] {
            importSpreadsheet(stock.rules(), {u"book.xlsx", book}, {.fallbackSafetyDays = "3"});
        });
        // A successful import has no place to report, so the prefix is added only to real reasons.
        EXPECT_EQ(message, reason == u"(no failure)" ? reason : place + reason) << cell;
    }
}

TEST(WorkbookImport, TakesColumnsByTheirTitles) {
    const ToolContext stock{ToolKind::Stock, Language::English};
    // Product and On hand have changed places against header(), and the product is stored as the
    // number 123. Neither is refused: the one fault in the row is the cost of 12.5, so the message
    // has to name column F.
    const std::string book = makeZip(xlsxBookParts(
        {{"Товары", xlsxRow(1, {"s:On hand", "s:Product", "s:Daily use", "s:Lead days",
                                "s:Units per pack", "s:Unit cost, ₸"}) +
                        xlsxRow(2, {"n:26", "n:123", "n:8", "n:4", "n:5", "n:12.5"})}}));
    EXPECT_EQ(stock.messageOf([&] {
        importSpreadsheet(stock.rules(), {u"b.xlsx", book}, {.fallbackSafetyDays = "3"});
    }),
              u"b.xlsx, sheet “Товары”, row 2, column F “Unit cost, ₸”\nThe cell holds a "
              u"fraction. Enter a whole number, such as 1 234.");
}

TEST(WorkbookImport, ChoosesSheetsByNameOrVisibleNumber) {
    const ToolContext stock{ToolKind::Stock, Language::English};
    const std::string rows = header() + xlsxRow(2, {"s:Pens", "n:1", "n:2", "n:3", "n:4", "n:5"});
    // The third member marks a sheet as hidden. Visible numbers therefore run Empty 1, "2" 2 and
    // Stock 3.
    const std::string book =
        makeZip(xlsxBookParts({{"Hidden", "", true}, {"Empty", ""}, {"2", rows}, {"Stock", rows}}));
    // Passing nullopt leaves the choice of the sheet to the import.
    const auto import = [&](std::optional<std::string> sheet) {
        return stock.messageOf([&] {
            importSpreadsheet(stock.rules(), {u"b.xlsx", book},
                              {.fallbackSafetyDays = "3", .sheet = sheet});
        });
    };
    // The first visible sheet is taken even though it is empty; the import does not move on to a
    // later sheet that has rows.
    EXPECT_EQ(import(std::nullopt), u"b.xlsx, sheet “Empty”\nThe file holds no data rows.");
    EXPECT_EQ(import("Stock"), u"(no failure)");
    EXPECT_EQ(import("2"), u"(no failure)");  // the sheet of that name, not the second
    EXPECT_EQ(import("3"), u"(no failure)");
    // A hidden sheet cannot be picked by its name either, and the list offered to the user leaves
    // it out.
    EXPECT_EQ(import("Hidden"),
              u"b.xlsx\nThe workbook has no sheet “Hidden”. Its sheets: «Empty», «2», «Stock».");
    // Three sheets are visible, so 4 finds none. Were the hidden sheet counted, 4 would be Stock.
    EXPECT_EQ(import("4"),
              u"b.xlsx\nThe workbook has no sheet “4”. Its sheets: «Empty», «2», «Stock».");
    // A zip ends with the record that locates its directory, so a single lost byte there makes the
    // whole book unreadable.
    const std::string damaged = book.substr(0, book.size() - 1);
    EXPECT_EQ(stock.messageOf([&] {
        importSpreadsheet(stock.rules(), {u"b.xlsx", damaged}, {});
    }),
              u"b.xlsx\nThe workbook is damaged and cannot be read. Save it again in the "
              u"spreadsheet.");
}

TEST(WorkbookImport, TakesPaymentsFromTheSheetsOfTheirTitles) {
    const ToolContext payment{ToolKind::Payments, Language::English};
    // Invoice 12 is stored as a number and A-7 as text, and so are the payments' references to
    // them; both kinds must end up as the same text for a payment to find its invoice.
    const std::string invoices = xlsxRow(1, {"s:ID", "s:Amount"}) + xlsxRow(2, {"n:12", "n:5000"}) +
                                 xlsxRow(3, {"s:A-7", "n:100"});
    const std::string payments = xlsxRow(1, {"s:P1", "n:12", "n:4999.999999999999"}) +
                                 xlsxRow(2, {"s:P2", "s:A-7", "n:100"});
    // The titles match in another case, in reverse order and in Kazakh while the tool runs in
    // English. Notes comes first to show that position does not count here.
    const std::string book =
        makeZip(xlsxBookParts({{"Notes", ""}, {"PAYMENTS", payments}, {"шоттар", invoices}}));
    EXPECT_EQ(importPaymentsBook(payment.rules(), {u"b.xlsx", book}, {}).document,
              TsvReader::parse(payment.rules(),
                               "I\t12\t5000\nI\tA-7\t100\nP\tP1\t12\t5000\nP\tP2\tA-7\t100\n"));
    // Without titled sheets, the first two visible ones.
    const std::string untitled =
        makeZip(xlsxBookParts({{"Hidden", "", true}, {"A", invoices}, {"B", payments}}));
    // Order decides now: invoices first, payments second, the hidden sheet not counted. The titled
    // import serves as the yardstick because it was checked just above.
    EXPECT_EQ(importPaymentsBook(payment.rules(), {u"b.xlsx", untitled}, {}).document,
              importPaymentsBook(payment.rules(), {u"b.xlsx", book}, {}).document);
    // A real writer's book: its error value is refused with its place.
    const std::string written = fixture("xlsxwriter.xlsx");
    EXPECT_EQ(payment.messageOf([&] {
        importPaymentsBook(payment.rules(), {u"xlsxwriter.xlsx", written}, {});
    }),
              u"xlsxwriter.xlsx, sheet “Счета”, row 3, column B “Amount, ₸”\nThe cell holds the "
              u"error #DIV/0!. Correct the formula in the spreadsheet.");
}

// What the window opens: the sheets of the tables' titles, else a first sheet
// of tagged rows, else the first two visible sheets.
TEST(WorkbookImport, OpensAPaymentsBookByTitlesTagsOrItsFirstTwoSheets) {
    const ToolContext payment{ToolKind::Payments, Language::Kazakh};
    const std::string invoices = xlsxRow(1, {"s:ID", "s:Amount"}) + xlsxRow(2, {"n:12", "n:5000"});
    const std::string payments = xlsxRow(1, {"s:P1", "n:12", "n:5000"});
    const std::string tagged =
        xlsxRow(1, {"s:I", "s:A-7", "n:100"}) + xlsxRow(3, {"s:P", "s:P2", "s:A-7", "n:100"});
    // Each case carries a sheet that would give a wrong result if the order of choice changed: an
    // untitled sheet before the titled ones, another sheet after the tagged one, and a tagged but
    // hidden sheet before the two plain ones.
    const struct {
        const char* name;
        std::vector<XlsxSheet> sheets;
        std::string expected;
    } cases[] = {
        {"titled",
         {{"B", payments}, {"Төлемдер", payments}, {"Шоттар", invoices}},
         "I\t12\t5000\nP\tP1\t12\t5000\n"},
        {"tagged first sheet",
         {{"Hidden", invoices, true}, {"All", tagged}, {"B", payments}},
         "I\tA-7\t100\nP\tP2\tA-7\t100\n"},
        {"first two visible",
         {{"Hidden", tagged, true}, {"A", invoices}, {"B", payments}, {"C", ""}},
         "I\t12\t5000\nP\tP1\t12\t5000\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportedSheet opened;
        EXPECT_EQ(payment.messageOf([&] {
            opened = importOpenedFile(payment.rules(),
                                      {u"b.xlsx", makeZip(xlsxBookParts(c.sheets))}, {});
        }),
                  u"(no failure)");
        EXPECT_EQ(opened.document, TsvReader::parse(payment.rules(), c.expected));
    }
}

TEST(WorkbookImport, TakesInvoicesFromTheSheetOfTheirTitle) {
    const ToolContext payment{ToolKind::Payments, Language::English};
    const std::string invoices = xlsxRow(1, {"s:ID", "s:Amount"}) + xlsxRow(2, {"n:12", "n:5000"});
    const Document expected = TsvReader::parse(payment.rules(), "I\t12\t5000\n");
    const auto imported = [&](const std::string& book, std::optional<std::string> sheet) {
        return importInvoices(payment.rules(), {u"b.xlsx", book}, {.invoicesSheet = sheet})
            .document;
    };
    // The title is in capitals and in Russian, and the sheet is not the first, so taking the first
    // visible sheet would find only the empty Notes.
    const std::string titled = makeZip(xlsxBookParts({{"Notes", ""}, {"СЧЕТА", invoices}}));
    EXPECT_EQ(imported(titled, std::nullopt), expected);
    // A sheet named by the caller wins over the titled one, even when it turns out to be empty.
    EXPECT_EQ(payment.messageOf([&] { imported(titled, "Notes"); }),
              u"b.xlsx, sheet “Notes”\nThe file holds no data rows.");
    // Without a titled sheet, the first visible one.
    const std::string untitled =
        makeZip(xlsxBookParts({{"Hidden", "", true}, {"A", invoices}, {"B", ""}}));
    EXPECT_EQ(imported(untitled, std::nullopt), expected);
}

TEST(WorkbookCells, GiveEachColumnItsValue) {
    // Padding is the count of digits that the cell's number format asks for, 0 when it asks for
    // none.
    const auto number = [](double value, std::size_t padding = 0) {
        return WorkbookCell{0, CellKind::Number, value, {}, padding};
    };
    // Flattens both outcomes into a string, so a value and a refusal go through the same
    // comparison. A refusal shows the number of its rule, in the form that the refused helper
    // builds.
    const auto cellOf = [](const CellReading& reading) {
        if (const auto* cell = std::get_if<Cell>(&reading)) return *cell;
        return "refused " + std::to_string(static_cast<int>(std::get<CellRefusal>(reading).rule));
    };
    const auto refused = [](RefusalRule rule) {
        return "refused " + std::to_string(static_cast<int>(rule));
    };
    EXPECT_EQ(cellOf(numberColumnCell(number(12000))), "12000");
    EXPECT_EQ(cellOf(numberColumnCell(number(84999.99999999999))), "85000");
    // Padding belongs to the display: a number column drops it, while a text column below turns
    // the same cell into 00123, as the sheet shows it.
    EXPECT_EQ(cellOf(numberColumnCell(number(123, 5))), "123");
    EXPECT_EQ(cellOf(numberColumnCell(number(0.5))), refused(RefusalRule::ImportFraction));
    // Past the range of a 64-bit integer, and still written out digit by digit with no exponent.
    EXPECT_EQ(cellOf(numberColumnCell(number(1e20))), "100000000000000000000");
    // Either side of 2^53, where whole doubles stop being every integer.
    EXPECT_EQ(cellOf(numberColumnCell(number(9007199254740991))), "9007199254740991");
    EXPECT_EQ(cellOf(numberColumnCell(number(9007199254740992))), "9007199254740992");
    EXPECT_EQ(cellOf(numberColumnCell(number(-42))), "-42");
    // Negative zero must lose its sign.
    EXPECT_EQ(cellOf(numberColumnCell(number(-0.0))), "0");
    EXPECT_EQ(cellOf(textColumnCell(number(123, 5))), "00123");
    // The padding is a least width, so a longer number is never cut.
    EXPECT_EQ(cellOf(textColumnCell(number(123456, 5))), "123456");
    EXPECT_EQ(cellOf(textColumnCell(number(12.5))), refused(RefusalRule::ImportNotText));
    // The kind decides, not the value: 45356 is a whole number, yet as a date it is refused in
    // both column types, each with its own rule.
    EXPECT_EQ(cellOf(textColumnCell({0, CellKind::Date, 45356})),
              refused(RefusalRule::ImportNotText));
    EXPECT_EQ(cellOf(numberColumnCell({0, CellKind::Date, 45356})),
              refused(RefusalRule::ImportDate));
}

}  // namespace
