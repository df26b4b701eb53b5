/*
 * Builds the report as UTF-8 text: titles and rows, an empty line, then the summary labels above
 * the totals. Every cell is quoted, so separators and line breaks inside one need no test of their
 * own.
 */
#include "codec/text_encoding.h"
#include "document/formula_guard.h"
#include "document/writers.h"

namespace {

std::vector<std::string> toUtf8(const std::vector<std::u16string>& texts) {
    std::vector<std::string> cells;
    cells.reserve(texts.size());
    for (const std::u16string& text : texts) cells.push_back(utf16ToUtf8(text));
    return cells;
}

}  // namespace

std::string CsvWriter::write(const ToolProfile& profile, const Report& report) {
    // The byte order mark lets spreadsheets recognise the encoding.
    std::string out = "\xEF\xBB\xBF";
    writeLine(toUtf8(profile.reportColumns), out);
    for (const Row& row : report.rows) writeLine(row, out);
    out.append("\r\n");
    writeLine(toUtf8(profile.summaryLabels), out);
    writeLine(report.totals, out);
    return out;
}

void CsvWriter::writeLine(const std::vector<std::string>& cells, std::string& out) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out.push_back(';');
        out.push_back('"');
        // The apostrophe goes inside the quotes, so it is part of the cell's value.
        if (startsLikeFormula(cells[i])) out.push_back('\'');
        for (const char byte : cells[i]) {
            if (byte == '"') out.push_back('"');
            out.push_back(byte);
        }
        out.push_back('"');
    }
    out.append("\r\n");
}
