// Every input is a workbook, either an archive as it comes (first byte even)
// or parts zipped here with their true checksums (odd: "name\ndata" chunks
// between separator lines), so that mutations reach the XML inside. A book is
// refused with a known problem and a place inside the sheet, or its sheets
// are written again as an xlsx that reads back to the same cells.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "tests/zip_builder.h"
#include "workbook/workbook.h"
#include "workbook/workbook_limits.h"

namespace {

// The line feeds belong to the separator, so a part's data does not end with the one before it.
constexpr std::string_view partSeparator = "\n--part--\n";
// Books whose cells would write past what a file may hold are not rewritten.
constexpr std::size_t rewrittenCells = 20000;

// Cuts the text into chunks, each with the part's name on its first line and its data after that.
// "a.xml\n<x/>\n--part--\nb.xml" gives a.xml holding <x/> and b.xml with no data.
std::vector<ZipPart> partsOf(std::string_view text) {
    std::vector<ZipPart> parts;
    while (!text.empty()) {
        // The min calls turn npos, or a position past the end, into the end itself, so a missing
        // separator or line feed needs no branch and substr stays in range.
        const std::size_t end = std::min(text.find(partSeparator), text.size());
        const std::string_view chunk = text.substr(0, end);
        const std::size_t newline = std::min(chunk.find('\n'), chunk.size());
        parts.push_back({std::string(chunk.substr(0, newline)),
                         std::string(chunk.substr(std::min(newline + 1, chunk.size()))), false});
        text.remove_prefix(std::min(end + partSeparator.size(), text.size()));
    }
    return parts;
}

void checkRefusal(const WorkbookRefusal& refusal) {
    // The range test relies on the enum's order, with NotAWorkbook first and BadCellValue last; a
    // problem added outside them would be reported as unknown.
    fuzz::check(refusal.problem >= WorkbookProblem::NotAWorkbook &&
                    refusal.problem <= WorkbookProblem::BadCellValue,
                "a refusal without a known problem");
    const bool inCell = refusal.problem == WorkbookProblem::BadCellReference ||
                        refusal.problem == WorkbookProblem::BadCellValue ||
                        refusal.problem == WorkbookProblem::SheetTooLarge;
    // The implication runs one way: other problems may name a column too, and the next check then
    // asks for a row above 0.
    fuzz::check(!inCell || refusal.column.has_value(), "a cell refused without its column");
    fuzz::check(!refusal.column || refusal.row > 0, "a column refused without its row");
}

// Pads to four digits, so 10 becomes "000A"; the caller passes a single byte, which fits the
// buffer easily.
std::string hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

// True for _xHHHH_ at this position, seven characters in all, with hex digits in either case.
// from_chars must use up all four: "_x00e9_" passes, while "_x0g00_" stops after one digit and
// fails.
bool startsEscape(std::string_view text, std::size_t at) {
    if (text.size() - at < 7 || text.compare(at, 2, "_x") != 0 || text[at + 6] != '_') return false;
    unsigned value = 0;
    const char* first = text.data() + at + 2;
    const auto [end, error] = std::from_chars(first, first + 4, value, 16);
    return error == std::errc() && end == first + 4;
}

// XML text with markup characters as entities and, where xlsx strings say
// so, control characters and escape look-alikes as _xHHHH_.
std::string xmlText(std::string_view text, bool xlsxEscapes) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up could be negative
        // and fall under the control character test.
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '"') {
            // Needed because sheet names are written into attributes between double quotes.
            out += "&quot;";
        } else if (c < 0x20 || (c == '_' && xlsxEscapes && startsEscape(text, at))) {
            // Only the underscore that opens a look-alike is escaped: the text "_x0041_" is
            // written "_x005F_x0041_" and reads back as itself instead of as "A". Where xlsx
            // escapes do not apply, a tab becomes the character reference "&#x0009;".
            out += xlsxEscapes ? "_x" + hex4(c) + "_" : "&#x" + hex4(c) + ";";
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string columnName(std::size_t column) {
    std::string name;
    // Column letters have no zero digit, hence the n - 1 in both places. Column 27 starts with n =
    // 28, which gives B and leaves n = 1, which gives A: "AB". Column 0 is "A" and column 25 is
    // "Z".
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return name;
}

// Styles: 0 general, 1 a date, then one 0… format per padding used.
std::string cellXml(const WorkbookCell& cell, std::size_t row, std::vector<std::size_t>& paddings) {
    std::string xml = "<c r=\"" + columnName(cell.column) + std::to_string(row) + "\"";
    char number[32];
    // Seventeen significant digits bring a double back exactly, which the final comparison of
    // cells needs.
    std::snprintf(number, sizeof number, "%.17g", cell.number);
    switch (cell.kind) {
        case CellKind::Number: {
            std::size_t style = 0;
            if (cell.zeroPadding > 0) {
                const auto found = std::find(paddings.begin(), paddings.end(), cell.zeroPadding);
                // The style is worked out before push_back, which may invalidate found. For a new
                // padding found is the end, so its distance is already the index the entry will
                // get: with paddings 5 and 8 known, 8 takes style 3 and a new 3 takes style 4.
                style = 2 + static_cast<std::size_t>(found - paddings.begin());
                if (found == paddings.end()) paddings.push_back(cell.zeroPadding);
            }
            return xml + " s=\"" + std::to_string(style) + "\"><v>" + number + "</v></c>";
        }
        case CellKind::Text:
            // Inline strings spare the book a shared strings part.
            return xml + " t=\"inlineStr\"><is><t>" + xmlText(cell.text, true) + "</t></is></c>";
        case CellKind::Boolean:
            return xml + " t=\"b\"><v>" + number + "</v></c>";
        case CellKind::Error:
            return xml + " t=\"e\"><v>" + xmlText(cell.text, false) + "</v></c>";
        case CellKind::Date:
            // A date without text is written as its number under the date style; one with text
            // keeps that text as an ISO date cell.
            if (cell.text.empty()) return xml + " s=\"1\"><v>" + number + "</v></c>";
            return xml + " t=\"d\"><v>" + xmlText(cell.text, false) + "</v></c>";
        case CellKind::FormulaWithoutValue:
            // A formula without a <v> element is what makes the cell one without a value.
            return xml + "><f>1</f></c>";
    }
    return xml;
}

// Writes a minimal xlsx. The two lists run in parallel by index, and cellXml collects paddings
// while the sheets are written, so the styles part can be put together only after that loop.
std::string rewritten(const Workbook& book, const std::vector<std::optional<Sheet>>& sheets) {
    const std::string relationship =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::vector<ZipPart> parts;
    std::string workbook = "<workbook><sheets>";
    std::string links = "<Relationships>";
    std::vector<std::size_t> paddings;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string id = "rId" + std::to_string(i + 1);
        // Targets are relative to the xl folder of workbook.xml, so this name goes into the link
        // as it is and into the archive with "xl/" before it.
        const std::string part = "sheet" + std::to_string(i + 1) + ".xml";
        workbook += "<sheet name=\"" + xmlText(book.sheets[i].name, false) + "\" r:id=\"" + id +
                    "\"" + (book.sheets[i].hidden ? " state=\"hidden\"" : "") + "/>";
        links += "<Relationship Id=\"" + id + "\" Type=\"" + relationship +
                 "worksheet\" Target=\"" + part + "\"/>";
        std::string data = "<worksheet><sheetData>";
        // A refused sheet is written without rows rather than left out, so that the later sheets
        // keep their positions.
        for (const WorkbookRow& row : sheets[i] ? sheets[i]->rows : std::vector<WorkbookRow>()) {
            data += "<row r=\"" + std::to_string(row.number) + "\">";
            for (const WorkbookCell& cell : row.cells) data += cellXml(cell, row.number, paddings);
            data += "</row>";
        }
        parts.push_back({"xl/" + part, data + "</sheetData></worksheet>"});
    }
    std::string styles = "<styleSheet><numFmts>";
    // These two entries are styles 0 and 1 of cellXml; the paddings follow from 2 in the order
    // they were collected.
    std::string formats = "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>";
    for (std::size_t i = 0; i < paddings.size(); ++i) {
        // Custom number formats start at 164, below which the IDs are reserved. A first padding of
        // 5 thus becomes style 2, format 164 and code "00000".
        styles += "<numFmt numFmtId=\"" + std::to_string(164 + i) + "\" formatCode=\"" +
                  std::string(paddings[i], '0') + "\"/>";
        formats += "<xf numFmtId=\"" + std::to_string(164 + i) + "\"/>";
    }
    parts.push_back({"xl/styles.xml", styles + "</numFmts>" + formats + "</cellXfs></styleSheet>"});
    links += "<Relationship Id=\"styles\" Type=\"" + relationship +
             "styles\" Target=\"styles.xml\"/></Relationships>";
    parts.push_back({"xl/workbook.xml", workbook + "</sheets></workbook>"});
    parts.push_back({"xl/_rels/workbook.xml.rels", links});
    parts.push_back({"_rels/.rels", "<Relationships><Relationship Id=\"b\" Type=\"" + relationship +
                                        "officeDocument\" Target=\"xl/workbook.xml\"/>"
                                        "</Relationships>"});
    return makeZip(parts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The lowest bit chooses the route: odd builds an archive from parts, even takes the bytes as
    // they are.
    const std::string bytes = (data[0] & 1) ? makeZip(partsOf(text)) : std::string(text);
    WorkbookRead<Workbook> opened = openWorkbook(bytes);
    if (const auto* refusal = std::get_if<WorkbookRefusal>(&opened)) {
        checkRefusal(*refusal);
        return 0;
    }
    Workbook& book = std::get<Workbook>(opened);
    std::vector<std::optional<Sheet>> sheets;
    std::size_t cells = 0;
    for (std::size_t i = 0; i < book.sheets.size(); ++i) {
        WorkbookRead<Sheet> sheet = readSheet(book, i);
        if (const auto* refusal = std::get_if<WorkbookRefusal>(&sheet)) {
            checkRefusal(*refusal);
            fuzz::check(refusal->sheet == book.sheets[i].name, "a sheet refused without its name");
            // An empty entry holds the refused sheet's place, so index i means the same sheet in
            // both lists.
            sheets.emplace_back();
            continue;
        }
        // Counted before the sheet is moved into the list on the next line.
        for (const WorkbookRow& row : std::get<Sheet>(sheet).rows) cells += row.cells.size();
        sheets.push_back(std::move(std::get<Sheet>(sheet)));
    }
    if (cells > rewrittenCells) return 0;
    const std::string again = rewritten(book, sheets);
    WorkbookRead<Workbook> reopened = openWorkbook(again);
    // The rewritten book comes from cells that were accepted once, so here a refusal of any kind
    // is a finding.
    fuzz::check(std::holds_alternative<Workbook>(reopened), "a rewritten book is refused");
    Workbook& copy = std::get<Workbook>(reopened);
    fuzz::check(copy.sheets.size() == book.sheets.size(), "a rewritten book has other sheets");
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        fuzz::check(copy.sheets[i].name == book.sheets[i].name &&
                        copy.sheets[i].hidden == book.sheets[i].hidden,
                    "a rewritten sheet has another name or visibility");
        // The copy of a refused sheet is empty and has nothing to compare with, though its name
        // and visibility were checked above.
        if (!sheets[i]) continue;
        WorkbookRead<Sheet> sheet = readSheet(copy, i);
        fuzz::check(std::holds_alternative<Sheet>(sheet), "a rewritten sheet is refused");
        fuzz::check(std::get<Sheet>(sheet).rows == sheets[i]->rows,
                    "a rewritten sheet reads back other cells");
    }
    return 0;
}
