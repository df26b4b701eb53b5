/*
 * Exercises the workbook reader on books saved by real programs, on small .xlsx and .ods books
 * built in memory, and on damaged or oversized archives. Opening yields either a Workbook or a
 * refusal, and a sheet is then read from that Workbook by its index, again with a refusal as the
 * other outcome. The helpers flatten cells, sheet lists and refusals into strings, so most tests
 * compare one text. The opened book carries state between reads, because what its parts inflate to
 * is added up. The last test checks number formats on their own.
 */
#include "workbook/workbook.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "xlsx_builder.h"
#include "zip_builder.h"

namespace {

// The bytes must arrive unchanged, hence binary mode. An unreadable file yields an empty string
// without an error here, so the caller has to check what it got.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(AMBREL_TEST_DATA) + "/workbooks/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Takes a zero-based column. Letters count from 1 with no zero digit, which is why 1 is subtracted
// at each step: column 25 is Z, 26 is AA and 16383 is XFD.
std::string columnName(std::size_t column) {
    std::string name;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return name;
}

// One line per cell: "B2 number 12000", "A4 number 123 pad 5", "A5 date 2024-03-05".
std::string dump(const Sheet& sheet) {
    std::ostringstream out;
    // Seventeen digits tell any two doubles apart. With the default six, 84999.99999999999 would
    // print as 85000 and hide whether the reader had rounded it.
    out.precision(17);
    for (const WorkbookRow& row : sheet.rows) {
        for (const WorkbookCell& cell : row.cells) {
            out << columnName(cell.column) << row.number;
            switch (cell.kind) {
                case CellKind::Number:
                    out << " number " << cell.number;
                    break;
                case CellKind::Text:
                    out << " text " << cell.text;
                    break;
                case CellKind::Boolean:
                    out << " boolean " << cell.number;
                    break;
                case CellKind::Error:
                    out << " error " << cell.text;
                    break;
                case CellKind::Date:
                    // A date stored as a serial number has no text, so its line ends in "date" and
                    // a space; the expected strings keep that space. Dates stored as ISO text
                    // print it.
                    out << " date " << cell.text;
                    break;
                case CellKind::FormulaWithoutValue:
                    out << " formula";
                    break;
            }
            // A width of 1 is what the plain format "0" gives and changes nothing, so only wider
            // padding is shown.
            if (cell.zeroPadding > 1) out << " pad " << cell.zeroPadding;
            out << '\n';
        }
    }
    return out.str();
}

// Hidden sheets stay in the list with a mark, because they keep their place in the index that
// readSheet takes.
std::string sheetList(const Workbook& book) {
    std::string list;
    for (const SheetEntry& sheet : book.sheets) {
        list += sheet.name + (sheet.hidden ? " (hidden)" : "") + ";";
    }
    return list;
}

// A book that was read after all is recorded as a failure without ending the test, so a loop over
// cases goes on. The refusal returned then only gives the caller something to compare.
WorkbookRefusal refusalOf(const WorkbookRead<Workbook>& read) {
    if (const auto* refusal = std::get_if<WorkbookRefusal>(&read)) return *refusal;
    ADD_FAILURE() << "the book was read";
    return {WorkbookProblem::NotAWorkbook};
}

// The sheet's cells, or the refusal's problem, part, row and column.
std::string readFirstSheet(std::string_view bytes) {
    WorkbookRead<Workbook> read = openWorkbook(bytes);
    if (const auto* refusal = std::get_if<WorkbookRefusal>(&read)) {
        // A refusal at opening belongs to a part of the archive, so there is no sheet, row or
        // column to print.
        return "refused " + std::to_string(static_cast<int>(refusal->problem)) + " " +
               refusal->part;
    }
    WorkbookRead<Sheet> sheet = readSheet(std::get<Workbook>(read), 0);
    if (const auto* refusal = std::get_if<WorkbookRefusal>(&sheet)) {
        // A refusal that concerns the sheet as a whole has row 0 and no column, and prints as
        // "Sheet 0 -".
        return "refused " + std::to_string(static_cast<int>(refusal->problem)) + " " +
               refusal->sheet + " " + std::to_string(refusal->row) + " " +
               (refusal->column ? columnName(*refusal->column) : "-");
    }
    return dump(std::get<Sheet>(sheet));
}

// Must keep the wording that readFirstSheet produces, since the two strings are compared whole.
// The place is written as sheet, row and column, such as "Sheet 2 A".
std::string refused(WorkbookProblem problem, const std::string& where) {
    return "refused " + std::to_string(static_cast<int>(problem)) + " " + where;
}

// OpenDocument wants the mimetype entry first in the archive. The namespaces are bound to
// one-letter names, so these books can be read only by going by the prefixes of the elements. The
// styles are a separate argument because a hidden table is marked through its style.
std::string ods(const std::string& table, const std::string& styles = "") {
    return makeZip({
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false},
        {"content.xml",
         "<office:document-content xmlns:office=\"o\" xmlns:table=\"t\" xmlns:text=\"x\" "
         "xmlns:style=\"s\"><office:automatic-styles>" +
             styles + "</office:automatic-styles><office:body><office:spreadsheet>" + table +
             "</office:spreadsheet></office:body></office:document-content>"},
    });
}

// What one file should give: its sheet list in the form of sheetList, then the dump of a single
// sheet.
struct FixtureCase {
    const char* file;
    const char* sheets;
    // Counts hidden sheets too: the openpyxl book opens with a hidden one, so its visible sheet
    // has index 1.
    std::size_t sheet;
    std::string cells;
};

TEST(Workbook, ReadsWhatEachWriterSaved) {
    // The same book as xlsxwriter wrote it and as LibreOffice saved it again:
    // LibreOffice recalculates the formula and writes the boolean as a
    // formula, its .ods writes dates as dates and leaves _x…_ alone.
    const std::string head = "A1 text ID\nB1 text Amount\nA2 text INV-001\n";
    // The number 123 keeps its value, and the five-digit format is reported beside it; joining the
    // two is left to whoever uses the cell.
    const std::string middle = "A3 text INV-002\nB3 error #DIV/0!\nA4 number 123 pad 5\n";
    const std::string tail =
        "B5 text _x0041_ и  две\n"
        "A7 text same\nB7 number 7\nC7 number 7\nD7 number 7\n"
        "A8 text same\nB8 number 7\nC8 number 7\nD8 number 7\n"
        "A9 text same\nB9 number 7\nC9 number 7\nD9 number 7\n";
    // The stored double comes through unrounded, with its last digits showing. Only the copies
    // that LibreOffice recalculated hold a plain 85000.
    const std::string xlsxwriter =
        head + "B2 number 84999.999999999985\n" + middle + "B4 boolean 0\nA5 date \n" + tail;
    const std::string libreofficeXlsx =
        head + "B2 number 85000\n" + middle + "B4 boolean 0\nA5 date \n" + tail;
    const std::string libreofficeOds =
        head + "B2 number 85000\n" + middle + "B4 number 0\nA5 date 2024-03-05\n" + tail;
    // openpyxl does not calculate formulas, so its B3 has a formula and no value. The line break
    // in C7 belongs to the text of the cell, not to the dump.
    const FixtureCase cases[] = {
        {"openpyxl.xlsx", "Скрытый (hidden);Товары;", 1,
         "A1 text Product\nB1 text On hand\nC1 text Cost\nA2 text A4 paper\nB2 number 12000\n"
         "A3 text Pens\nB3 formula\nA4 number 123 pad 5\nB4 boolean 1\nC4 number 0.5\n"
         "A5 date \nB5 date \nA7 text 12 000,00\nB7 text A\nC7 text a\nb\n"},
        {"xlsxwriter.xlsx", "Счета;Hidden (hidden);Платежи;", 0, xlsxwriter},
        {"libreoffice.xlsx", "Счета;Hidden (hidden);Платежи;", 0, libreofficeXlsx},
        {"libreoffice.ods", "Счета;Hidden (hidden);Платежи;", 0, libreofficeOds},
    };
    for (const FixtureCase& c : cases) {
        const std::string bytes = fixture(c.file);
        // Later steps take the results apart, so a failed check has to stop the test here; going
        // on would make std::get throw.
        ASSERT_TRUE(looksLikeWorkbook(bytes)) << c.file;
        WorkbookRead<Workbook> read = openWorkbook(bytes);
        ASSERT_TRUE(std::holds_alternative<Workbook>(read)) << c.file;
        // Refers into read, which must therefore outlive it, and is not const because reading a
        // sheet needs the book itself.
        Workbook& book = std::get<Workbook>(read);
        EXPECT_EQ(sheetList(book), c.sheets) << c.file;
        WorkbookRead<Sheet> sheet = readSheet(book, c.sheet);
        ASSERT_TRUE(std::holds_alternative<Sheet>(sheet)) << c.file;
        EXPECT_EQ(dump(std::get<Sheet>(sheet)), c.cells) << c.file;
    }
}

}  // namespace

namespace {

// The first text goes inside the sheet's data, the second holds the shared string items, and the
// third is a dump or a refusal as readFirstSheet words it.
struct CellsCase {
    std::string sheetData;
    std::string strings;
    std::string expected;
};

TEST(Workbook, ReadsXlsxCellsAsStored) {
    // Leaves its elements open; each case that uses it closes them after its own text.
    const std::string inlineText = R"(<c r="A1" t="inlineStr"><is><t>)";
    // Escapes are decoded once: _xD83D__xDE00_ joins into one emoji, a lone _xD800_ stays as
    // written, and _x005F_ is an underscore, so _x005F_x0041_ ends as _x0041_ and not as A. Rows
    // and cells without a reference count on from the one before. References may only move
    // forward, so A2 after B2 or a second row 2 is refused, and XFE is one past the last column,
    // XFD. A shared string index must exist: 1 is refused when there is only item 0.
    const CellsCase cases[] = {
        // Phonetic runs are reading aids, not text.
        {R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)",
         R"(<si><t>東京</t><rPh sb="0" eb="2"><t>トウキョウ</t></rPh></si>)", "A1 text 東京\n"},
        {R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)",
         R"(<si><r><t>a</t></r><r><rPr><b/></rPr><t><![CDATA[<b>]]></t></r></si>)",
         "A1 text a<b>\n"},
        {"<row r=\"1\">" + inlineText +
             "_xD83D__xDE00_ _x000D_ _xD800_ _x005F_x0041_</t></is></c></row>",
         "", "A1 text 😀 \r _xD800_ _x0041_\n"},
        {"<row r=\"1\">" + inlineText + "&#x41;&amp;&lt;</t></is></c></row>", "", "A1 text A&<\n"},
        {R"(<row r="1"><c r="A1" t="str"><f>B1</f></c><c r="B1"><f>1+1</f><v></v></c></row>)", "",
         "A1 formula\nB1 formula\n"},
        // Styled empty cells and empty texts hold nothing.
        {R"(<row r="1"><c r="A1" s="0"/><c r="B1" t="s"><v>0</v></c><c r="C1" t="str"><f>""</f><v></v></c></row>)",
         "<si><t></t></si>", ""},
        // So do texts of whitespace alone, however they are written.
        {"<row r=\"1\">" + inlineText + "_x0020__x0009_</t></is></c>" +
             R"(<c r="B1" t="inlineStr"><is><t xml:space="preserve">  </t></is></c><c r="C1" t="s"><v>0</v></c></row>)",
         "<si><t>_x0020_</t></si>", ""},
        {R"(<row><c t="inlineStr"><is><t>x</t></is></c><c><v>2</v></c></row><row><c><v>3E-1</v></c></row>)",
         "", "A1 text x\nB1 number 2\nA2 number 0.29999999999999999\n"},
        // Whole numbers read as the C library reads them, on either side of
        // the 15 digits a double holds exactly.
        {R"(<row r="1"><c r="A1"><v>-0</v></c><c r="B1"><v>000123</v></c><c r="C1"><v>-999999999999999</v></c><c r="D1"><v>9007199254740993</v></c><c r="E1"><v> 7 </v></c></row>)",
         "",
         "A1 number -0\nB1 number 123\nC1 number -999999999999999\nD1 number 9007199254740992\nE1 "
         "number 7\n"},
        {R"(<row r="3"><c r="C3" t="d"><v>2024-03-05T00:00:00</v></c><c r="D3" t="e"><v>#N/A</v></c></row>)",
         "", "C3 date 2024-03-05T00:00:00\nD3 error #N/A\n"},
        {R"(<row r="2"><c r="B2"><v>1</v></c><c r="A2"><v>1</v></c></row>)", "",
         refused(WorkbookProblem::BadCellReference, "Sheet 2 A")},
        {R"(<row r="2"><c r="B2"><v>1</v></c></row><row r="2"><c r="C2"><v>1</v></c></row>)", "",
         refused(WorkbookProblem::BadCellReference, "Sheet 3 A")},
        {R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)", "",
         refused(WorkbookProblem::BadCellReference, "Sheet 1 A")},
        {R"(<row r="1"><c r="A1"><v>12a</v></c></row>)", "",
         refused(WorkbookProblem::BadCellValue, "Sheet 1 A")},
        {R"(<row r="4"><c r="B4" t="s"><v>1</v></c></row>)", "<si><t>x</t></si>",
         refused(WorkbookProblem::BadCellValue, "Sheet 4 B")},
        {R"(<row r="1"><c r="A1" t="b"><v>2</v></c></row>)", "",
         refused(WorkbookProblem::BadCellValue, "Sheet 1 A")},
    };
    for (const CellsCase& c : cases) {
        EXPECT_EQ(readFirstSheet(xlsx(c.sheetData, c.strings)), c.expected) << c.sheetData;
    }
}

TEST(Workbook, ExpandsOdsRepeatsOnlyForCellsThatHoldSomething) {
    // The table itself does not say that it is hidden; its style does, so the reader has to look
    // up ta2 among the styles.
    const std::string hiding =
        R"(<style:style style:name="ta2" style:family="table"><style:table-properties table:display="false"/></style:style>)";
    // Empty repeats move the position without making cells. Two sevens fill A and B, ten empty
    // cells pass C to L, and the text lands in M. Rows 1 and 2 come from one repeated row, a
    // million empty rows follow, and the next one is row 1000003. In the text, one element stands
    // for three spaces, and a second paragraph starts a new line.
    const std::string tables =
        R"(<table:table table:name="Hidden" table:style-name="ta2"/>)"
        R"(<table:table table:name="T"><table:table-row-group>)"
        R"(<table:table-row table:number-rows-repeated="2">)"
        R"(<table:table-cell table:number-columns-repeated="2" office:value-type="float" office:value="7"/>)"
        R"(<table:table-cell table:number-columns-repeated="10"/>)"
        R"(<table:table-cell office:value-type="string"><text:p>a<text:s text:c="3"/>b<text:span>c</text:span></text:p><text:p>d</text:p></table:table-cell>)"
        R"(</table:table-row></table:table-row-group>)"
        R"(<table:table-row table:number-rows-repeated="1000000"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>)"
        R"(<table:table-row><table:table-cell table:formula="of:=1"/><table:table-cell office:value-type="boolean" office:boolean-value="true"/>)"
        R"(<table:table-cell office:value-type="time" office:time-value="PT10H30M00S"/></table:table-row>)"
        R"(</table:table>)";
    const std::string bytes = ods(tables, hiding);
    WorkbookRead<Workbook> read = openWorkbook(bytes);
    ASSERT_TRUE(std::holds_alternative<Workbook>(read));
    Workbook& book = std::get<Workbook>(read);
    EXPECT_EQ(sheetList(book), "Hidden (hidden);T;");
    WorkbookRead<Sheet> sheet = readSheet(book, 1);
    ASSERT_TRUE(std::holds_alternative<Sheet>(sheet));
    EXPECT_EQ(dump(std::get<Sheet>(sheet)),
              "A1 number 7\nB1 number 7\nM1 text a   bc\nd\n"
              "A2 number 7\nB2 number 7\nM2 text a   bc\nd\n"
              "A1000003 formula\nB1000003 boolean 1\nC1000003 date PT10H30M00S\n");

    // A full sheet of repeated values is refused long before it is built.
    const std::string flood =
        R"(<table:table table:name="F"><table:table-row table:number-rows-repeated="1048576">)"
        R"(<table:table-cell table:number-columns-repeated="16384" office:value-type="float" office:value="1"/>)"
        R"(</table:table-row></table:table>)";
    // The repeats would make 1048576 times 16384 cells, about 17 billion. Only the start is
    // compared, since the row and column where the reader gives up are not part of the promise.
    EXPECT_TRUE(
        readFirstSheet(ods(flood)).starts_with(refused(WorkbookProblem::SheetTooLarge, "F ")));
}

// A raw deflate stream of 1 MiB that inflates to 1 GiB of zeros: a fully
// flushed block restarts the compressor, so one block repeated is valid.
std::string bomb() {
    // The full flush ends the block on a byte boundary and drops the history, so no copy refers
    // back to data before it. Without that, the copies could not simply be joined.
    const std::string block =
        zip_builder::rawDeflate(std::string(1 << 20, '\0'), Z_FULL_FLUSH, Z_BEST_COMPRESSION);
    std::string stream;
    for (int i = 0; i < 1024; ++i) stream += block;
    // Compressing nothing with Z_FINISH adds the final block; without it the stream would never
    // end and would count as cut off. 1024 copies of 1 MiB make the 1 GiB.
    return stream + zip_builder::rawDeflate("", Z_FINISH);
}

// The part is the entry that the refusal must name; it stays empty where the trouble lies with the
// whole archive.
struct ArchiveCase {
    const char* what;
    std::string bytes;
    WorkbookProblem problem;
    std::string part;
};

// Works on its own copy, so one good book can serve many cases. The change is a plain function
// pointer, so only lambdas without captures fit, and an index past the end throws.
std::vector<ZipPart> withChange(std::vector<ZipPart> parts, std::size_t index,
                                void (*change)(ZipPart&)) {
    change(parts.at(index));
    return parts;
}

TEST(Workbook, RefusesDamagedUnsafeAndOversizedArchives) {
    // The cases rely on the order of these parts: 1 is xl/workbook.xml, 2 its relationships and 3
    // the sheet. Part 0 alone makes a book whose workbook part is missing.
    const std::vector<ZipPart> book = xlsxParts("");
    const std::string good = makeZip(book);
    std::vector<ZipPart> many;
    // The names differ, so that the rule against repeated names cannot refuse the archive first.
    for (int i = 0; i < 10001; ++i) many.push_back({"f" + std::to_string(i), "", false});
    // Each archive should break one rule, and the exact problem is checked. The hand-written ones
    // begin with the zip signature so that they get past the first look at the bytes. Cutting 30
    // bytes removes the 22-byte end record and a piece of the directory before it. Names that
    // differ only in case count as the same entry. Unsafe paths are refused by name alone,
    // whatever the entry holds.
    const ArchiveCase cases[] = {
        {"no directory", "PK\x03\x04 and nothing else", WorkbookProblem::DamagedArchive, ""},
        {"cut short", good.substr(0, good.size() - 30), WorkbookProblem::DamagedArchive, ""},
        {"checksum", makeZip(withChange(book, 1, [](ZipPart& p) { p.crcXor = 1; })),
         WorkbookProblem::ChecksumMismatch, "xl/workbook.xml"},
        {"truncated entry",
         makeZip(withChange(book, 1,
                            [](ZipPart& p) {
                                // The full size must be declared by hand once the compressed bytes
                                // are set directly; the stream then ends before it has delivered
                                // that many.
                                p.rawDeflate = zip_builder::rawDeflate(p.data);
                                p.rawDeflate.resize(p.rawDeflate.size() / 2);
                                p.inflatedSize = static_cast<std::uint32_t>(p.data.size());
                            })),
         WorkbookProblem::TruncatedEntry, "xl/workbook.xml"},
        {"encrypted", makeZip(withChange(book, 2, [](ZipPart& p) { p.flags = 1; })),
         WorkbookProblem::EncryptedEntry, "xl/_rels/workbook.xml.rels"},
        {"climbing", makeZip({{"xl/../../evil.xml", "x"}}), WorkbookProblem::UnsafePath,
         "xl/../../evil.xml"},
        {"backslashes", makeZip({{"xl\\..\\evil.xml", "x"}}), WorkbookProblem::UnsafePath,
         "xl\\..\\evil.xml"},
        {"drive letter", makeZip({{"C:evil.xml", "x"}}), WorkbookProblem::UnsafePath, "C:evil.xml"},
        {"from the root", makeZip({{"/evil.xml", "x"}}), WorkbookProblem::UnsafePath, "/evil.xml"},
        {"twice", makeZip({{"a.xml", "x"}, {"A.xml", "y"}}), WorkbookProblem::DamagedArchive,
         "a.xml"},
        {"too many entries", makeZip(many), WorkbookProblem::TooManyEntries, ""},
        {"too large a file", "PK\x03\x04" + std::string(16 << 20, ' '),
         WorkbookProblem::FileTooLarge, ""},
        {"no workbook", makeZip({{"notes.txt", "x"}}), WorkbookProblem::NotAWorkbook, ""},
        {"missing part", makeZip({book[0]}), WorkbookProblem::MissingPart, "xl/workbook.xml"},
        {"malformed", makeZip(withChange(book, 1, [](ZipPart& p) { p.data += "</x>"; })),
         WorkbookProblem::MalformedXml, "xl/workbook.xml"},
        {"unclosed", makeZip(withChange(book, 1, [](ZipPart& p) { p.data.pop_back(); })),
         WorkbookProblem::MalformedXml, "xl/workbook.xml"},
        {"nested deep",
         makeZip(withChange(book, 1,
                            [](ZipPart& p) {
                                // The added tags are balanced, so depth is the only thing wrong
                                // with them: the root ends up inside 70 other elements.
                                for (int i = 0; i < 70; ++i) p.data = "<a>" + p.data + "</a>";
                            })),
         WorkbookProblem::XmlTooComplex, "xl/workbook.xml"},
        {"bomb",
         makeZip(withChange(book, 1,
                            [](ZipPart& p) {
                                p.rawDeflate = bomb();
                                // Declares the true size, so the refusal is about size and not
                                // about a header that disagrees with its data.
                                p.inflatedSize = 1u << 30;
                            })),
         WorkbookProblem::PartTooLarge, "xl/workbook.xml"},
    };
    for (const ArchiveCase& c : cases) {
        const WorkbookRefusal refusal = refusalOf(openWorkbook(c.bytes));
        EXPECT_EQ(refusal.problem, c.problem) << c.what;
        EXPECT_EQ(refusal.part, c.part) << c.what;
    }
    // A sheet is inflated only when it is read, and refused with its name.
    const std::string damagedSheet = makeZip(withChange(book, 3, [](ZipPart& p) {
        // The first three bits are all ones, which names a block type that deflate reserves, so
        // inflating fails at once. The book still opens, as the sheet is not touched until it is
        // read.
        p.rawDeflate = "\xFF\xFF";
        p.inflatedSize = 1;
    }));
    EXPECT_EQ(readFirstSheet(damagedSheet), refused(WorkbookProblem::DamagedArchive, "Sheet 0 -"));
}

TEST(Workbook, CountsWhatThePartsInflateToTogether) {
    // 30 MiB of shared strings and a 30 MiB sheet fit; the sheet read again does not.
    const std::string spaces(30u << 20, ' ');
    const std::string bytes = xlsx(spaces, "<si><t>x</t></si>" + spaces);
    WorkbookRead<Workbook> read = openWorkbook(bytes);
    ASSERT_TRUE(std::holds_alternative<Workbook>(read));
    // The running total belongs to this book, so both reads have to go through the same object;
    // opening the bytes anew would start the count again.
    Workbook& book = std::get<Workbook>(read);
    EXPECT_TRUE(std::holds_alternative<Sheet>(readSheet(book, 0)));
    // The third 30 MiB takes the total from about 60 to about 90 MiB. Nothing is given back after
    // the first read, even though its sheet is already gone.
    const WorkbookRead<Sheet> again = readSheet(book, 0);
    ASSERT_TRUE(std::holds_alternative<WorkbookRefusal>(again));
    EXPECT_EQ(
        std::get<WorkbookRefusal>(again),
        (WorkbookRefusal{WorkbookProblem::BookTooLarge, "xl/worksheets/sheet1.xml", "Sheet"}));
}

TEST(NumberFormat, TellsDatesAndZeroPadding) {
    // The pair means date or not, then the width of the zero padding. Letters count as date codes
    // only outside quotes and backslash escapes, so "day" and \d stay literal. Among brackets, [h]
    // is elapsed time, while [Red] and a locale tag say nothing about dates. Formats with
    // grouping, decimals, a percent sign or added text give no padding.
    const std::pair<const char*, NumberFormat> cases[] = {
        {"General", {}},
        {"0", {false, 1}},
        {"00000", {false, 5}},
        {"00000;-00000", {false, 5}},
        {"#,##0 \"₸\"", {}},
        {"0%", {}},
        {"[Red]0.00", {}},
        {"0\\ \"шт.\"", {}},
        {"dd.mm.yyyy", {true, 0}},
        {"[$-419]d mmmm yyyy", {true, 0}},
        {"[h]:mm", {true, 0}},
        {"\"day\" 0", {}},
        {"\\d0", {}},
        {"_(0_)", {}},
    };
    for (const auto& [code, format] : cases) {
        EXPECT_EQ(numberFormatOfCode(code), format) << code;
    }
    // Picks both ends of the two date ranges, 14 to 22 and 45 to 47; the next loop takes the
    // numbers just outside them, where an error by one would show.
    for (unsigned id : {14u, 17u, 22u, 45u, 47u}) EXPECT_TRUE(builtInNumberFormat(id).isDate) << id;
    for (unsigned id : {0u, 1u, 2u, 9u, 13u, 23u, 44u, 48u, 49u}) {
        EXPECT_FALSE(builtInNumberFormat(id).isDate) << id;
    }
}

}  // namespace
