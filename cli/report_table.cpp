#include "cli/report_table.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "document/group_digits.h"
#include "document/text_encoding.h"
#include "text/tool_profiles.h"

namespace {

constexpr std::string_view columnGap = "  ";

// Terminal columns of a UTF-8 text: one per code point, which holds for the
// Latin, Cyrillic and Kazakh letters and the signs the reports use.
std::size_t displayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void appendPadded(std::string& out, std::string_view text, std::size_t width, bool alignRight) {
    std::size_t used = displayWidth(text);
    std::string padding(width > used ? width - used : 0, ' ');
    if (alignRight) out += padding;
    out += text;
    if (!alignRight) out += padding;
}

// The window's report list groups the figures, not the IDs and names before them.
std::size_t firstFigureColumn() { return appState.tool == ToolKind::Plan ? 2 : 1; }

// The summary cards that show an amount of money carry the tenge sign.
bool totalIsMoney(std::size_t index) {
    switch (appState.tool) {
        case ToolKind::Stock:
            return index == 0;
        case ToolKind::Payments:
            return index <= 2;
        case ToolKind::Plan:
            break;
    }
    return false;
}

void appendLine(std::string& out, const std::vector<std::string>& cells,
                const std::vector<std::size_t>& widths, std::size_t figuresFrom) {
    std::string line;
    for (std::size_t j = 0; j < cells.size(); ++j) {
        if (j > 0) line += columnGap;
        appendPadded(line, cells[j], widths[j], j >= figuresFrom);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
}

}  // namespace

std::string formatReportTable(const Report& report) {
    const ToolProfile& profile = currentProfile();
    const std::size_t figuresFrom = firstFigureColumn();

    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> header;
    for (const std::u16string& title : profile.reportColumns) header.push_back(utf16ToUtf8(title));
    lines.push_back(header);
    for (const Row& row : report.rows) {
        std::vector<std::string> cells;
        for (std::size_t j = 0; j < row.size(); ++j) {
            cells.push_back(j >= figuresFrom ? utf16ToUtf8(GroupDigits(row[j])) : row[j]);
        }
        lines.push_back(cells);
    }

    std::vector<std::size_t> widths;
    for (const auto& cells : lines) {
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
        std::string value = utf16ToUtf8(GroupDigits(report.totals[k]));
        if (totalIsMoney(k)) value += " \xE2\x82\xB8";  // U+20B8 TENGE SIGN
        appendLine(out, {labels[k], value}, {labelWidth, 0}, 2);
    }
    return out;
}
