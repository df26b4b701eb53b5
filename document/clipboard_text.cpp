#include "document/clipboard_text.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "codec/text_encoding.h"
#include "core/field_rules.h"
#include "document/formula_guard.h"
#include "document/spreadsheet_import.h"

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

// The pasted text as UTF-8; a damaged character (a lone surrogate, which
// some programs leave on the clipboard) is refused at its line.
std::string pastedUtf8(std::u16string_view text) {
    try {
        return utf16ToUtf8(text);
    } catch (const Refusal&) {
    }
    // A line feed is no part of a surrogate pair: some line fails alone.
    std::size_t line = 1;
    for (std::size_t start = 0;; ++line) {
        const std::size_t end = std::min(text.find(u'\n', start), text.size());
        try {
            utf16ToUtf8(text.substr(start, end - start));
        } catch (const Refusal&) {
            throw Refusal{
                .rule = RefusalRule::PasteDamagedText,
                .source = RefusalSource{.kind = RefusalSource::Kind::Clipboard, .line = line}};
        }
        start = end + 1;
    }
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
    // The pasted rows come after the table's own, so that its row limit holds.
    ImportedSheet read;
    tableAt(read.document, tableIndex) = table;
    readPastedRows(rules, tableIndex, pastedUtf8(text), decimalMark, read);
    RowOrigins origins{.kind = RefusalSource::Kind::Clipboard, .table = tableIndex};
    if (read.origins.empty()) return origins;
    origins.lines = std::move(read.origins.front().lines);
    origins.firstRow = afterRow < 0
                           ? table.size()
                           : std::min(table.size(), static_cast<std::size_t>(afterRow) + 1);
    Table& pasted = tableAt(read.document, tableIndex);
    table.insert(
        table.begin() + static_cast<std::ptrdiff_t>(origins.firstRow),
        std::make_move_iterator(pasted.begin() + static_cast<std::ptrdiff_t>(table.size())),
        std::make_move_iterator(pasted.end()));
    return origins;
}
