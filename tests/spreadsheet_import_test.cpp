/*
 * Runs sheets, given as raw bytes, through the spreadsheet importer and checks the document or the
 * refusal that comes out. For a good sheet the expected rows are written as tab-separated text and
 * read by TsvReader::parse under the same tool's rules, so both readers must agree on the
 * Document. For a bad sheet ToolContext::messageOf runs the import and gives back the failure as
 * text, which is compared whole, place and advice included. The context holds both the tool's
 * rules and the language in which a failure is worded.
 */
#include "document/spreadsheet_import.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "document/tsv_reader.h"
#include "text/text_table.h"
#include "thrown_text.h"
#include "tool_context.h"

namespace {

// UTF-16 bytes of ASCII text, with the byte-order mark.
std::string utf16(std::string_view ascii, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        // An ASCII character has a zero high byte: 'A' becomes 00 41 big-endian and 41 00
        // little-endian. The braces build a two-character string that keeps the zero, where a
        // plain literal would end at it. Non-ASCII UTF-8 must not be passed in, as each of its
        // bytes would become a code unit.
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

// One sheet that must import without a failure. Cases fill the members by position, so their order
// matters; options stays last with a default so that most cases can leave it out.
struct Case {
    const char* what;
    ToolKind tool;
    std::string sheet;
    std::string expectedTsv;  // what the TSV reader makes of the same rows
    ImportOptions options = {};
};

// Several details meet in one sheet and must all come out right. The first case drops the header,
// takes 3 from the safety row, keeps the semicolon inside the quoted "Pens; blue", and reads 1 082
// as 1082 and 180 ₸ as 180.
TEST(SpreadsheetImport, DetectsEncodingSeparatorHeaderQuotingAndNumbers) {
    // Literals are split after a hex escape where a hex digit follows, because the escape would
    // swallow it: "\xA0" "400" is one byte and then 400. A comma before three digits needs
    // something to settle it: 12,000 reads as 12000 because Period is given, 2,000 reads as 2
    // beside a later 1 500,00 and as 2000 beside 1,500.00. Safety days given in the options beat
    // the file's, 9 over 3, and the fallback 4 is used where the sheet has none.
    const Case cases[] = {
        {"semicolons, header, safety row and grouped numbers", ToolKind::Stock,
         "3;;;;;\nProduct;On hand;Daily use;Lead days;Units per pack;Unit cost, \xE2\x82\xB8\n"
         "A4 paper;26;8;4;5;2\xC2\xA0"
         "400,00\n\"Pens; blue\";1 082;7;5;10;180 \xE2\x82\xB8\n",
         "3\nA4 paper\t26\t8\t4\t5\t2400\nPens; blue\t1082\t7\t5\t10\t180\n"},
        {"commas with quoted grouped numbers and a byte-order mark",
         ToolKind::Stock,
         "\xEF\xBB\xBF"
         "5\r\nProduct,On hand,Daily use,Lead days,Units per pack,Unit cost\r\n"
         "\"Pens \"\"Blue\"\"\",26,8,4,5,\"12,000\"\r\n",
         "5\nPens \"Blue\"\t26\t8\t4\t5\t12000\n",
         {.decimalMark = DecimalMark::Period}},
        {"tabs without header or safety row, given safety days",
         ToolKind::Stock,
         "A4 paper\t26\t8\t4\t5\t2400\n",
         "7\nA4 paper\t26\t8\t4\t5\t2400\n",
         {.safetyDays = "7"}},
        {"given safety days win over the file's",
         ToolKind::Stock,
         "3\nA4 paper;26;8;4;5;2400\n",
         "9\nA4 paper\t26\t8\t4\t5\t2400\n",
         {.safetyDays = "9"}},
        {"a file without safety days keeps the fallback",
         ToolKind::Stock,
         "A4 paper;26;8;4;5;2400\n",
         "4\nA4 paper\t26\t8\t4\t5\t2400\n",
         {.fallbackSafetyDays = "4"}},
        {"UTF-16 little-endian text with tabs", ToolKind::Stock,
         utf16("3\r\nA4 paper\t26\t8\t4\t5\t2400\r\n", false), "3\nA4 paper\t26\t8\t4\t5\t2400\n"},
        {"UTF-16 big-endian", ToolKind::Stock, utf16("3\nA4 paper;26;8;4;5;2400\n", true),
         "3\nA4 paper\t26\t8\t4\t5\t2400\n"},
        {"Windows-1251 Cyrillic", ToolKind::Stock,
         "3;;;;;\n\xD2\xEE\xE2\xE0\xF0;\xCE\xF1\xF2\xE0\xF2\xEE\xEA;\xD0\xE0\xF1\xF5\xEE\xE4;"
         "\xD1\xF0\xEE\xEA;\xD3\xEF\xE0\xEA\xEE\xE2\xEA\xE0;\xD6\xE5\xED\xE0\n"
         "\xC1\xF3\xEC\xE0\xE3\xE0 \xB9"
         "1;26;8;4;5;2\xA0"
         "400\n",
         "3\n\xD0\x91\xD1\x83\xD0\xBC\xD0\xB0\xD0\xB3\xD0\xB0 \xE2\x84\x96"
         "1\t26\t8\t4\t5\t2400\n"},
        {"empty rows, spaces and trailing empty cells", ToolKind::Stock,
         "\n;;;;;\n 3 ;;\n\n;;;;;;;\n A4 paper ; 26 ;8;4;5;2400;;;\n;  ;\n",
         "3\nA4 paper\t26\t8\t4\t5\t2400\n"},
        {"a header is kept out only where asked",
         ToolKind::Stock,
         "3\n26;26;8;4;5;2400\nPens;82;7;5;10;180\n",
         "3\nPens\t82\t7\t5\t10\t180\n",
         {.header = HeaderChoice::Yes}},
        {"a given separator",
         ToolKind::Stock,
         "3\nA4, paper;26;8;4;5;2400\n",
         "3\nA4, paper\t26\t8\t4\t5\t2400\n",
         {.separator = ';'}},
        {"plan predecessors apart by commas, semicolons or spaces", ToolKind::Plan,
         "ID,Task,Days,Predecessors\nA,Brief,2,\nB,Design,4,A\nC,Copy,3,\"A; B\"\nD,Dev,5,A B\n"
         "E,Launch,1,\"C, D\"\n",
         "A\tBrief\t2\t-\nB\tDesign\t4\tA\nC\tCopy\t3\tA,B\nD\tDev\t5\tA,B\nE\tLaunch\t1\tC,D\n"},
        {"plan without predecessors in any row", ToolKind::Plan, "A;Brief;2\nB;Design;4;-",
         "A\tBrief\t2\t-\nB\tDesign\t4\t-\n"},
        {"tagged payments with a header",
         ToolKind::Payments,
         "Type;ID;Invoice;Amount\nI;101;85 000;\nP;P1;101;50 "
         "000\nI;102;48000;\nP;P2;102;\"1,000\"\n",
         "I\t101\t85000\nI\t102\t48000\nP\tP1\t101\t50000\nP\tP2\t102\t1000\n",
         {.decimalMark = DecimalMark::Period}},
        {"the comma settled as decimal mark by a later cell", ToolKind::Stock,
         "3\nPens;2,000;1;3;12;1\nInk;12\u00A0000;2;3;12;1\u00A0500,00\n",
         "3\nPens\t2\t1\t3\t12\t1\nInk\t12000\t2\t3\t12\t1500\n"},
        {"the comma settled as grouping mark", ToolKind::Stock,
         "3\nPens,\"2,000\",\"1,500\",3,12,\"1,500.00\"\nInk,\"123,456\",2,3,12,150\n",
         "3\nPens\t2000\t1500\t3\t12\t1500\nInk\t123456\t2\t3\t12\t150\n"},
        {"a title line above the safety row and the header", ToolKind::Stock,
         "Stock 2024;;;;;\n3;;;;;\nProduct;On hand;Daily use;Lead days;Units per pack;Unit cost\n"
         "Pens;1 234;1;3;12;150,00\n",
         "3\nPens\t1234\t1\t3\t12\t150\n"},
        {"a header whose number columns hold text without digits", ToolKind::Payments,
         "Тип;Счёт;Сумма, ₸\nI;INV1;1 000\n", "I\tINV1\t1000\n"},
        {"a labelled safety-days row", ToolKind::Stock,
         "Safety days;5\nProduct;On hand;Daily use;Lead days;Units per pack;Unit cost\n"
         "Pens;1;1;3;12;150\n",
         "5\nPens\t1\t1\t3\t12\t150\n"},
        {"a labelled safety-days row in Russian", ToolKind::Stock,
         "Резерв, дней;5\nPens;1;1;3;12;150\n", "5\nPens\t1\t1\t3\t12\t150\n"},
        {"a labelled safety-days row in Kazakh", ToolKind::Stock,
         "Қор, күн;4;;;;\nPens;1;1;3;12;150\n", "4\nPens\t1\t1\t3\t12\t150\n"},
        {"classic Mac line ends", ToolKind::Stock,
         "3\rProduct;On hand;Daily use;Lead days;Units per pack;Unit cost\rPens;1;1;3;12;150\r",
         "3\nPens\t1\t1\t3\t12\t150\n"},
        {"tagged payments in commas without header", ToolKind::Payments,
         "I,101,\"85,000.00\",\nP,P1,101,50000\n", "I\t101\t85000\nP\tP1\t101\t50000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolContext context{c.tool, Language::English};
        Document imported;
        // messageOf returns a failure as text instead of letting it end the test, so a refused
        // sheet shows its reason here and the cases after it still run.
        EXPECT_EQ(context.messageOf([&] {
            imported = importSpreadsheet(context.rules(), {u"sheet.csv", c.sheet}, c.options);
        }),
                  u"(no failure)");
        EXPECT_EQ(imported, TsvReader::parse(context.rules(), c.expectedTsv));
    }
}

// A header made of the tool's titles decides which column is which, so cells must land in the
// table's order whatever their order in the sheet. The titles need not be in the context's
// language, which is English throughout.
TEST(SpreadsheetImport, ColumnsByTheirTitlesInAnyLanguageAndOrder) {
    const ToolContext payment{ToolKind::Payments, Language::English};
    const std::string invoices = "Invoice ID;Amount, ₸\nINV1;1000\nINV2;500\n";
    // Invoice ID stands before Payment ID here, while a payment row of the table starts with the
    // payment's ID. Read by position, PAY1 and INV1 would change places, and no number rule would
    // notice.
    const std::string payments = "Invoice ID;Payment ID;Amount, ₸\nINV1;PAY1;1000\nINV2;PAY2;500\n";
    EXPECT_EQ(
        importPayments(payment.rules(), {u"i.csv", invoices}, {u"p.csv", payments}, {}).document,
        TsvReader::parse(payment.rules(),
                         "I\tINV1\t1000\nI\tINV2\t500\nP\tPAY1\tINV1\t1000\n"
                         "P\tPAY2\tINV2\t500\n"));
    // Russian titles with another case, spaces, ё and units, in another order.
    const Case cases[] = {
        {"Russian titles in another order", ToolKind::Stock,
         "3\nцена за шт.;ТОВАР;остаток;Расход в день;Поставка, дней;В упаковке, шт.\n"
         "150,00;Pens;12;7;5;10\n",
         "3\nPens\t12\t7\t5\t10\t150\n"},
        {"Kazakh titles in another order", ToolKind::Plan,
         "күн саны;Тапсырма;КОД;Алдыңғы тапсырмалар\n2;Brief;A;\n3;Design;B;A\n",
         "A\tBrief\t2\t-\nB\tDesign\t3\tA\n"},
    };
    // The Russian price 150,00 is the first cell and must end up last, as 150. The Kazakh row
    // 2;Brief;A; must turn into A, Brief, 2 and no predecessors.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolContext context{c.tool, Language::English};
        Document imported;
        EXPECT_EQ(context.messageOf([&] {
            imported = importSpreadsheet(context.rules(), {u"sheet.csv", c.sheet}, c.options);
        }),
                  u"(no failure)");
        EXPECT_EQ(imported, TsvReader::parse(context.rules(), c.expectedTsv));
    }
}

// keptSafetyDays is true when the result's safety days are the fallback. The three calls share the
// fallback 4: with nothing else it is kept, while a first row of 3 or a given 2 takes its place.
TEST(SpreadsheetImport, SaysWhenTheFallbackSafetyDaysAreKept) {
    const ToolRules& stock = rulesFor(ToolKind::Stock);
    const std::string rows = "Pens;1;1;3;12;150\n";
    EXPECT_TRUE(importSheet(stock, {u"s.csv", rows}, {.fallbackSafetyDays = "4"}).keptSafetyDays);
    EXPECT_FALSE(
        importSheet(stock, {u"s.csv", "3\n" + rows}, {.fallbackSafetyDays = "4"}).keptSafetyDays);
    EXPECT_FALSE(
        importSheet(stock, {u"s.csv", rows}, {.safetyDays = "2", .fallbackSafetyDays = "4"})
            .keptSafetyDays);
}

// importPayments joins an invoice sheet and a payment sheet into one document. Each sheet is split
// by its own separator, semicolons in the first and commas in the second, under one shared set of
// options.
TEST(SpreadsheetImport, PaymentsFromTwoSheets) {
    const ToolContext context{ToolKind::Payments, Language::English};
    const std::string invoices = "Invoice ID;Amount\n101;85 000\n102;48 000\n";
    // 50,000 alone could be 50 or 50000, so the successful call gives the period as decimal mark.
    // The space in 85 000 can only group, whichever mark is in force.
    const std::string payments = "\"Payment ID\",\"Invoice ID\",\"Amount\"\nP1,101,\"50,000\"\n";
    EXPECT_EQ(
        importPayments(context.rules(), {u"i.csv", invoices}, {u"p.csv", payments},
                       {.decimalMark = DecimalMark::Period})
            .document,
        TsvReader::parse(context.rules(), "I\t101\t85000\nI\t102\t48000\nP\tP1\t101\t50000\n"));
    // An invoice has two columns here, so the third cell is extra and is named as column C. The
    // message is about i.csv although 50,000 in p.csv is also left unsettled in this call.
    EXPECT_EQ(context.messageOf([&] {
        importPayments(context.rules(), {u"i.csv", "101;5;1\n"}, {u"p.csv", payments}, {});
    }),
              u"i.csv, row 1, column C\n" + text(context.language, TextId::ImportExtraCell));
    // A sheet with one blank line yields no invoice. No single row is to blame, so the place is
    // the file name alone.
    EXPECT_EQ(context.messageOf([&] {
        importPayments(context.rules(), {u"i.csv", "\n"}, {u"p.csv", payments},
                       {.decimalMark = DecimalMark::Period});
    }),
              u"i.csv\nAdd an invoice first.");
}

// A sheet that must be refused, with its whole message: first the place, as exactly as it is
// known, then the advice. It has no name, so the loop traces the sheet itself.
struct RefusalCase {
    ToolKind tool;
    std::string sheet;
    std::u16string message;
    ImportOptions options = {};
};

// Rows are counted as they stand in the sheet, blank lines, title, safety row and header included.
// Columns are named by letter and by the table's own title, or by the letter alone past the last
// column. A cell that reads as a number but is out of range, such as 12 345 678 901, is refused by
// row and field name, without a column letter.
TEST(SpreadsheetImport, RefusalsNameFileRowAndColumn) {
    const std::u16string number =
        u"\nEnter a whole number without a sign or fraction, such as 1 234 or 1 234,00.";
    // Expected where the rest of the file, its byte-order mark or the given encoding says UTF-8.
    // Falling back to Windows-1251 there would turn good Cyrillic cells into wrong letters.
    const std::u16string damaged =
        u"\nThe cell holds bytes that are not UTF-8, while the rest of the file is UTF-8. Type the "
        u"cell again and save the file as UTF-8 again.";
    // These characters change how a name shows without being seen: "Pens" followed by U+FEFF looks
    // just like "Pens" but is a different string.
    const std::u16string hidden =
        u"\nThe cell holds an invisible direction mark or byte-order mark (U+202A–U+202E, "
        u"U+2066–U+2069, U+FEFF) that makes its text show as something else. Type the cell "
        u"again.";
    // Added to the number advice where the first row of the table mixes digits and words in a
    // number column, as in "3 дня", and so might be a title. A first-row 2,5 gets the number
    // advice alone.
    const std::u16string titleDigits =
        u"\nIf this is a title row, it must hold no digits in number columns; or give --header "
        u"yes.";
    const std::string products = "Product;On hand;Daily use;Lead days;Units per pack;Unit cost\n";
    const std::string hundredAndOneTasks = [] {
        std::string plan;
        // i runs from 0 to 100, which gives 101 rows with different IDs. The refusal is expected
        // at row 101, so 100 tasks fit and no duplicate ID gets in the way.
        for (int i = 0; i < 101; ++i) plan += "T" + std::to_string(i) + ";Task;1;\n";
        return plan;
    }();
    // Some sheets need care when edited. The one built with a length of 7 holds zero bytes, which
    // would end a plain literal, and its odd length leaves the last UTF-16 unit incomplete. The
    // one given as Utf16Le has 17 bytes, odd again. Byte 0x98 is unassigned in Windows-1251 and is
    // not UTF-8 on its own, so neither reading works. The name of 49 letters is one over the
    // limit. Supplier is no title of the table, so the columns are not matched by title and Daily
    // use in column B is refused.
    const RefusalCase refusals[] = {
        {ToolKind::Stock, "3\n" + products + "Pens;12,5;7;5;10;180\n",
         u"s.csv, row 3, column B “On hand”" + number},
        {ToolKind::Stock, "3\n\nPens;12;-7;5;10;180\n",
         u"s.csv, row 3, column C “Daily use”" + number},
        {ToolKind::Stock, "3\nPens;12;7;5;10;\n",
         u"s.csv, row 2, column F “Unit cost, ₸”" + number},
        {ToolKind::Stock, "3\nPens;12;7;5;10;180;;x\n",
         u"s.csv, row 2, column H\nAn extra cell after the table's last column. Remove it."},
        {ToolKind::Stock, "3\n\"Pens\nblue\";12;7;5;10;180\n",
         u"s.csv, row 2, column A “Product”\nThe cell holds a line break. Remove it in the "
         u"spreadsheet and save the file again."},
        {ToolKind::Stock,
         "3\nPens;12;7;5;\"10\"0;180\n",
         u"s.csv, row 2, column E “Units per pack”\nA quote in the cell is not closed or is "
         u"followed by text.",
         {.separator = ';'}},
        {ToolKind::Stock, "3\nPe\tns;12;7;5;10;180\n",
         u"s.csv, row 2, column A “Product”\nThe cell is longer than 2048 bytes or holds "
         u"control characters such as a tab."},
        {ToolKind::Stock, "3\nPens;12;7\t1;5;10;180\n",
         u"s.csv, row 2, column C “Daily use”" + number},
        {ToolKind::Stock, "Pens;12;7;5;10;180\n",
         u"s.csv\nThe file holds no safety days. Add a first row with one number, or give "
         u"--safety-days."},
        {ToolKind::Stock, "3\nPens;12;7;5;0;180\n",
         u"s.csv, row 2\nUnits per pack\nEnter a whole number in the range 1–99999."},
        {ToolKind::Stock, "Title\n\nSafety days;366\n" + products + "Pens;12;7;5;1;180\n",
         u"s.csv, row 3\nSafety days\nEnter a whole number in the range 0–365."},
        {ToolKind::Stock, "3\nPens;12 345 678 901;7;5;1;180\n",
         u"s.csv, row 2\nOn hand\nEnter a whole number in the range 0–999999."},
        {ToolKind::Stock, "3\n" + std::string(49, 'x') + ";1;7;5;1;180\n",
         u"s.csv, row 2, column A “Product”\nEnter a name of up to 48 characters."},
        {ToolKind::Stock, "3\nPens 12 7 5 1 180\n",
         u"s.csv\nCannot split the rows into the table's columns. Save the sheet as CSV with \";\" "
         u"or \",\" or as tab-separated text."},
        {ToolKind::Stock, "3\n" + products, u"s.csv\nThe file holds no data rows."},
        {ToolKind::Stock,
         "3\nPens;1;2;3;4;5\n",
         u"s.csv\nThe file's text is damaged or not in its encoding (UTF-8, UTF-16, "
         u"Windows-1251).",
         {.encoding = TextEncoding::Utf16Le}},
        {ToolKind::Stock, "3\n\x98;1;2;3;4;5\n",
         u"s.csv\nThe file's text is damaged or not in its encoding (UTF-8, UTF-16, "
         u"Windows-1251)."},
        {ToolKind::Stock,
         "3\n\xD2\xEE;1;2;3;4;5\n",
         u"s.csv, row 2, column A “Product”" + damaged,
         {.encoding = TextEncoding::Utf8}},
        {ToolKind::Stock,
         "3\nPens;1;2;3;4;5\n",
         u"s.csv, row 2, column B “On hand”" + number,
         {.separator = ',', .header = HeaderChoice::No}},
        {ToolKind::Payments, "I;101;500\nX;P1;101;500\n",
         u"s.csv, row 2, column A “Row type”\nEnter I for an invoice or P for a payment."},
        {ToolKind::Payments, "I;101;500\nP;P1;101;500 ₸ 1\n",
         u"s.csv, row 2, column D “Amount, ₸”" + number},
        {ToolKind::Payments, "P;P1;101;500\n", u"s.csv\nAdd an invoice first."},
        {ToolKind::Plan, "A;Brief;2;\nB;Design;1;A,$\n",
         u"s.csv, row 2, column D “Predecessors”\nList unique task IDs separated by commas."},
        {ToolKind::Plan, hundredAndOneTasks, u"s.csv, row 101\nThe table is full."},
        // Damaged UTF-8 is refused at the cell of its first stray byte.
        {ToolKind::Stock, "3\n" + products + "Pens;12;7;5;10;180\nБумага\xFF;1;1;1;1;1\n",
         u"s.csv, row 4, column A “Product”" + damaged},
        {ToolKind::Stock,
         "\xEF\xBB\xBF"
         "3\nPens;12;7;5;10;1\xC0\xAF\n",
         u"s.csv, row 2, column F “Unit cost, ₸”" + damaged},
        {ToolKind::Stock,
         "3\nТовар;Остаток;Расход;Срок;Упаковка;Цена\nБумага;1;1;1;1;1\n\xD0\xF3\xF7\xEA\xE8;1;1;1;"
         "1;1\n",
         u"s.csv, row 4, column A “Product”" + damaged},
        {ToolKind::Stock, std::string("3\0\n\0P\0;", 7),
         u"s.csv\nThe file's text looks like UTF-16 LE but is not well-formed in it. Save the file "
         u"again as UTF-8."},
        // A fraction is never read as thousands; a mark before three digits
        // is read only where the file settles it.
        {ToolKind::Stock, "3\n" + products + "Pens;1\u00A0234;0,500;3;12;1\u00A0500,00\n",
         u"s.csv, row 3, column C “Daily use”" + number},
        {ToolKind::Stock, "3\nPens;1;0.500;3;12;1\n",
         u"s.csv, row 2, column C “Daily use”" + number},
        {ToolKind::Stock, "3\nPens;1;0.001;3;12;1\n",
         u"s.csv, row 2, column C “Daily use”" + number},
        {ToolKind::Stock, "3\nPens;1;0 500;3;12;1\n",
         u"s.csv, row 2, column C “Daily use”" + number},
        {ToolKind::Stock, "3\nPens;012,345;1;3;12;1\n",
         u"s.csv, row 2, column B “On hand”" + number},
        {ToolKind::Stock, "3\nPens;\"0 000 000 001\";1;3;12;1\n",
         u"s.csv, row 2, column B “On hand”" + number},
        {ToolKind::Stock, "3\nPens;1;1;3;12;\"1 234,00\"\nInk;1;\"1,500\";3;12;1\n",
         u"s.csv, row 3, column C “Daily use”" + number},
        {ToolKind::Stock, "3\nPens;12,000;1;3;12;1\n",
         u"s.csv, row 2, column B “On hand”\nThe number can be read two ways. Write 12000 or "
         u"12 000, or give the decimal mark: --decimal-mark comma or period."},
        {ToolKind::Stock, "3\nPens;1;1,500;3;12;1\n",
         u"s.csv, row 2, column C “Daily use”\nThe number can be read two ways. Write 1500 or "
         u"1 500, or give the decimal mark: --decimal-mark comma or period."},
        {ToolKind::Stock, "3\nPens;1;1;3;12;150,00\nInk;1;1;3;12;150.00\n",
         u"s.csv, row 3, column F “Unit cost, ₸”\nThe decimal mark here is “,”, but this number "
         u"has “.”. Write all numbers with the same decimal mark."},
        {ToolKind::Stock,
         "3\nPens,1,1,3,12,\"1,234,500\"\n",
         u"s.csv, row 2, column F “Unit cost, ₸”\nThe decimal mark here is “,”, but this number "
         u"has “.”. Write all numbers with the same decimal mark.",
         {.decimalMark = DecimalMark::Comma}},
        // A header of the tool's titles is read by title, or refused where a
        // title stands at another column's place.
        {ToolKind::Stock,
         "3\nProduct;Daily use;On hand;Lead days;Supplier;Unit cost\nPens;1;1;1;1;1\n",
         u"s.csv, row 2, column B “On hand”\nThis is the title of another column of the table, "
         u"“Daily use”. Put the columns in the table's order, or title every column as the tool "
         u"does."},
        {ToolKind::Stock,
         "3\nProduct;On hand;Daily use;Lead days;Units per pack;Unit cost;Note\n"
         "Pens;1;1;1;1;1;x\n",
         u"s.csv, row 3, column G\nAn extra cell after the table's last column. Remove it."},
        // Names that would show as something else.
        {ToolKind::Stock, "3\nPens;1;1;1;1;1\n\u202ERLO-evil;1;1;1;1;1\n",
         u"s.csv, row 3, column A “Product”" + hidden},
        {ToolKind::Stock, "3\nPens;1;1;1;1;1\nPens\uFEFF;1;1;1;1;1\n",
         u"s.csv, row 3, column A “Product”" + hidden},
        {ToolKind::Plan, "A;Brief\u2066;1;\n", u"s.csv, row 1, column B “Task”" + hidden},
        // A first row is data unless it holds titles.
        {ToolKind::Payments, "I;INV1;\"1 000,50\"\nI;INV2;500\n",
         u"s.csv, row 1, column C “Amount, ₸”" + number},
        {ToolKind::Plan, "K1;Design;;\nK2;Build;3;K1\n", u"s.csv, row 1, column C “Days”" + number},
        {ToolKind::Plan, "K1;Design;2,5;-\nK2;Build;3;K1\n",
         u"s.csv, row 1, column C “Days”" + number},
        {ToolKind::Plan, "K1;Design;3 дня;-\nK2;Build;3;K1\n",
         u"s.csv, row 1, column C “Days”" + number + titleDigits},
        {ToolKind::Stock, "3\nТовар;Остаток;Расход;Срок;Упаковка;Цена за 1 шт.\nPens;1;1;3;12;1\n",
         u"s.csv, row 2, column F “Unit cost, ₸”" + number + titleDigits},
    };
    // The decimal mark is settled over the whole file. With 1 234,00 in row 2, the 1,500 in row 3
    // is a fraction and no whole number. With nothing to settle it, 12,000 is refused as readable
    // two ways, and 150.00 after 150,00 is refused for its other mark.
    for (const RefusalCase& r : refusals) {
        SCOPED_TRACE(r.sheet);
        const ToolContext context{r.tool, Language::English};
        EXPECT_EQ(context.messageOf([&] {
            importSpreadsheet(context.rules(), {u"s.csv", r.sheet}, r.options);
        }),
                  r.message);
    }
}

// One bad cell, 12,5, is refused in two languages. The column title in the message comes from the
// table in the user's language, not from the sheet: the sheet says Остаток, the messages «Остаток,
// шт.» and «Қалдық, дана».
TEST(SpreadsheetImport, RefusalsSpeakTheUsersLanguage) {
    const std::string sheet =
        "3\nТовар;Остаток;Расход;Срок;Упаковка;Цена\nБумага;12,5;8;4;5;2400\n";
    const std::pair<Language, std::u16string> expected[] = {
        {Language::Russian,
         u"склад.csv, строка 3, столбец B «Остаток, шт.»\nВведите целое число "
         u"без знака и дробной части, например 1 234 или 1 234,00."},
        {Language::Kazakh,
         u"склад.csv, 3-жол, B «Қалдық, дана» бағаны\nТаңбасы мен бөлшегі жоқ "
         u"бүтін санды енгізіңіз, мысалы 1 234 немесе 1 234,00."},
    };
    for (const auto& [language, message] : expected) {
        const ToolContext context{ToolKind::Stock, language};
        EXPECT_EQ(context.messageOf([&] {
            importSpreadsheet(context.rules(), {u"склад.csv", sheet}, {});
        }),
                  message);
    }
}

}  // namespace
