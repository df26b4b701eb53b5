#include "document/clipboard_text.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "codec/text_encoding.h"
#include "core/field_rules.h"
#include "document/csv_rows.h"
#include "document/decimal_mark.h"
#include "document/formula_guard.h"
#include "document/header_row.h"
#include "document/hidden_marks.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"
#include "text/tool_profiles.h"

namespace {

void appendLine(std::u16string& text, const std::vector<std::u16string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text.push_back(u'\t');
        text.append(cells[i]);
    }
    text.append(u"\r\n");
}

// A cell as a spreadsheet takes it from the clipboard: an apostrophe before
// what would run as a formula (not before the lone "-" of a task without
// predecessors), in quotes with doubled quotes when it holds a quote, a tab
// or a line break.
std::string asCopied(const Cell& cell) {
    std::string copied = startsLikeFormula(cell) && cell != "-" ? "'" + cell : cell;
    if (copied.find_first_of("\"\t\r\n") == std::string::npos) return copied;
    std::string quoted = "\"";
    for (const char byte : copied) {
        if (byte == '"') quoted.push_back('"');
        quoted.push_back(byte);
    }
    quoted.push_back('"');
    return quoted;
}

// The cells of a pasted line, quoted as spreadsheets quote them, each
// without the apostrophe that kept it from running as a formula.
Row pastedCells(std::string_view line) {
    CsvRows rows(line, '\t');
    CsvCells cells;
    try {
        if (!rows.next(cells)) return {};
    } catch (const CsvFault&) {
        failWith(RefusalRule::ImportQuote);
    }
    Row row;
    for (const std::string_view cell : cells) {
        const bool guarded =
            cell.size() > 1 && cell.front() == '\'' && startsLikeFormula(cell.substr(1));
        row.emplace_back(guarded ? cell.substr(1) : cell);
    }
    return row;
}

// The titles of the table in any of the three languages, as a copy writes them.
bool isTitleLine(ToolKind tool, const Row& cells, int tableIndex) {
    for (const Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        const std::vector<std::u16string>& titles =
            profileFor(tool, language).inputColumns.at(static_cast<std::size_t>(tableIndex));
        if (std::ranges::equal(cells, titles, [](const Cell& cell, const std::u16string& title) {
                return trimField(cell) == utf16ToUtf8(title);
            })) {
            return true;
        }
    }
    return false;
}

// The line of the pasted text a refusal names.
Refusal onLine(std::size_t line, Refusal refusal) {
    refusal.source = RefusalSource{.kind = RefusalSource::Kind::Clipboard, .line = line};
    return refusal;
}

// Numbers as the spreadsheet showed them ("1 234", "150,00") become their
// digits, read with the paste's decimal mark; any other text is left for the
// row rules to refuse.
void readNumbersAsShown(const InputTableRules& table, Row& cells, std::size_t line,
                        std::optional<DecimalMark> mark) {
    for (const std::size_t column : numberColumns(table)) {
        if (column >= cells.size()) continue;
        const NumberReadings readings = readingsOf(cells[column]);
        if (!mark && readings.ambiguous()) {
            const Refusal place{
                .rule = RefusalRule::ImportAmbiguousNumber, .table = table.index, .column = column};
            throw UnsettledDecimalMark{ambiguousNumberRefusal(onLine(line, place), readings),
                                       std::string(trimmedView(cells[column])), readings};
        }
        if (std::optional<Cell> digits = readings.wholeNumber(mark)) {
            cells[column] = std::move(*digits);
        }
    }
}

// A line with another number of cells than the table has, told in the
// words of a paste rather than of a TSV file.
void refuseWrongCellCount(const InputTableRules& table, const Row& cells) {
    if (cells.size() == table.width()) return;
    throw Refusal{.rule = RefusalRule::PasteCellCount,
                  .table = table.index,
                  .detail = std::to_string(cells.size())};
}

// A cell whose text would show as something else, under its column's title.
void refuseHiddenMarks(const InputTableRules& table, const Row& cells) {
    for (std::size_t i = 0; i < cells.size() && i < table.width(); ++i) {
        if (holdsHiddenMarks(cells[i])) {
            throw Refusal{.rule = RefusalRule::ImportHiddenMark, .table = table.index, .column = i};
        }
    }
}

// A spreadsheet copies an empty row of its selection as a line of tabs.
bool allCellsEmpty(const Row& cells) {
    return std::ranges::all_of(cells, [](const Cell& cell) { return trimField(cell).empty(); });
}

// A pasted line with something in it, and its number.
struct PastedLine {
    std::size_t number;
    Row cells;
};

// The lines of the text that hold cells, past a title line of the table.
std::vector<PastedLine> pastedLines(const ToolRules& rules, std::u16string_view text,
                                    int tableIndex) {
    const std::vector<std::size_t> numbers =
        numberColumns(rules.tables.at(static_cast<std::size_t>(tableIndex)));
    std::vector<PastedLine> lines;
    bool first = true;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos) end = text.size();
        std::u16string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.ends_with(u'\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        try {
            Row cells = pastedCells(utf16ToUtf8(line));
            // A title line as the tool copies it, or as the importer takes a
            // sheet's header (text without digits in every number column).
            const bool titles =
                first && (isTitleLine(rules.tool, cells, tableIndex) ||
                          isHeaderRow(CsvCells(cells.begin(), cells.end()), numbers));
            first = false;
            if (titles || allCellsEmpty(cells)) continue;
            lines.push_back({lineNumber, std::move(cells)});
        } catch (const Refusal& refusal) {
            // The reason is told under the line's number.
            throw onLine(lineNumber, refusal);
        }
    }
    return lines;
}

// The decimal mark the pasted numbers settle, or the given one.
std::optional<DecimalMark> settledMark(const std::vector<PastedLine>& lines,
                                       const InputTableRules& table,
                                       std::optional<DecimalMark> given) {
    DecimalMarkSettling settling(given);
    for (const PastedLine& line : lines) {
        for (const std::size_t column : numberColumns(table)) {
            if (column >= line.cells.size() || settling.agrees(line.cells[column])) continue;
            throw markDisagreementRefusal(
                onLine(line.number, Refusal{.rule = RefusalRule::ImportMarkDisagrees}),
                *settling.mark());
        }
    }
    return settling.mark();
}

}  // namespace

std::u16string clipboardText(const std::vector<std::u16string>& titles, const Table& rows) {
    std::u16string text;
    appendLine(text, titles);
    std::vector<std::u16string> cells;
    for (const Row& row : rows) {
        cells.clear();
        for (const Cell& cell : row) cells.push_back(utf8ToUtf16(asCopied(cell)));
        appendLine(text, cells);
    }
    return text;
}

RowOrigins pasteRows(const ToolRules& rules, Document& document, int tableIndex, int afterRow,
                     std::u16string_view text, std::optional<DecimalMark> decimalMark) {
    Table& table = tableAt(document, tableIndex);
    const InputTableRules& tableRules = rules.tables.at(static_cast<std::size_t>(tableIndex));
    std::vector<PastedLine> lines = pastedLines(rules, text, tableIndex);
    const std::optional<DecimalMark> mark = settledMark(lines, tableRules, decimalMark);
    Table pasted;
    RowOrigins origins{.kind = RefusalSource::Kind::Clipboard, .table = tableIndex};
    for (PastedLine& line : lines) {
        try {
            if (table.size() + pasted.size() >= tableRules.schema.rowLimit) {
                failWith(RefusalRule::Limit);
            }
            refuseWrongCellCount(tableRules, line.cells);
            refuseHiddenMarks(tableRules, line.cells);
            readNumbersAsShown(tableRules, line.cells, line.number, mark);
            checkRow(tableRules, line.cells);
            pasted.push_back(std::move(line.cells));
            origins.lines.push_back(line.number);
        } catch (const Refusal& refusal) {
            throw onLine(line.number, refusal);
        }
    }
    if (pasted.empty()) return origins;
    origins.firstRow = afterRow < 0
                           ? table.size()
                           : std::min(table.size(), static_cast<std::size_t>(afterRow) + 1);
    table.insert(table.begin() + static_cast<std::ptrdiff_t>(origins.firstRow),
                 std::make_move_iterator(pasted.begin()), std::make_move_iterator(pasted.end()));
    return origins;
}
