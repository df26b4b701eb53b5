/*
 * Lays out a report as lines of padded cells, then a blank line and the summary. All cells are
 * converted to UTF-8 first, because a column's width is known only once its widest cell is. The
 * widths then go to appendLine, which pads the cells through appendPadded. Both measure with
 * displayWidth, so the columns line up.
 */
#include "cli/report_table.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "codec/text_encoding.h"
#include "document/report_figures.h"
#include "model/tool_rules.h"
#include "text/tool_profiles.h"

namespace {

constexpr std::string_view columnGap = "  ";

// Terminal columns of a UTF-8 text: one per code point, which holds for the
// Latin, Cyrillic and Kazakh letters and the signs the reports use.
std::size_t displayWidth(std::string_view text) {
    // Counting the bytes that start a character gives the code points: "Қ1" is three bytes but two
    // columns.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isUtf8Continuation(c); }));
}

void appendPadded(std::string& out, std::string_view text, std::size_t width, bool alignRight) {
    std::size_t used = displayWidth(text);
    // The sizes are unsigned, so a text wider than its column would wrap the subtraction to a huge
    // count.
    std::string padding(width > used ? width - used : 0, ' ');
    if (alignRight) out += padding;
    out += text;
    if (!alignRight) out += padding;
}

void appendLine(std::string& out, const std::vector<std::string>& cells,
                const std::vector<std::size_t>& widths, std::size_t figuresFrom) {
    std::string line;
    for (std::size_t j = 0; j < cells.size(); ++j) {
        if (j > 0) line += columnGap;
        appendPadded(line, cells[j], widths[j], j >= figuresFrom);
    }
    // In a line of spaces alone nothing is found, and npos + 1 wraps to 0, which erases the whole
    // line.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
}

}  // namespace

std::string formatReportTable(const ToolRules& rules, Language language, const Report& report) {
    const ToolProfile& profile = profileFor(rules.tool, language);
    const std::size_t figuresFrom = rules.firstFigureColumn;

    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> header;
    for (const std::u16string& title : profile.reportColumns) header.push_back(utf16ToUtf8(title));
    lines.push_back(header);
    for (const Row& row : report.rows) {
        std::vector<std::string> cells;
        for (std::size_t j = 0; j < row.size(); ++j) {
            cells.push_back(utf16ToUtf8(reportCellText(rules, language, row[j], j)));
        }
        lines.push_back(cells);
    }

    std::vector<std::size_t> widths;
    for (const auto& cells : lines) {
        // A row may have more cells than the header; growing here gives every cell the width that
        // appendLine looks up.
        if (widths.size() < cells.size()) widths.resize(cells.size(), 0);
        for (std::size_t j = 0; j < cells.size(); ++j) {
            widths[j] = std::max(widths[j], displayWidth(cells[j]));
        }
    }

    std::string out;
    for (const auto& cells : lines) appendLine(out, cells, widths, figuresFrom);

    out += '\n';
    std::vector<std::string> labels;
    std::size_t labelWidth = 0;
    for (const std::u16string& label : profile.summaryLabels) {
        labels.push_back(utf16ToUtf8(label));
        labelWidth = std::max(labelWidth, displayWidth(labels.back()));
    }
    for (std::size_t k = 0; k < labels.size() && k < report.totals.size(); ++k) {
        std::string value = utf16ToUtf8(summaryValueText(rules, language, report.totals[k], k));
        // Width 0 leaves the value unpadded, and 2 lies past both cells, so neither is aligned
        // right.
        appendLine(out, {labels[k], value}, {labelWidth, 0}, 2);
    }
    return out;
}
