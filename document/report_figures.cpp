#include "document/report_figures.h"

#include "document/group_digits.h"
#include "document/text_encoding.h"
#include "model/document.h"

std::size_t FirstFigureColumn() { return appState.tool == ToolKind::Plan ? 2 : 1; }

std::u16string ReportCellText(const Cell& cell, std::size_t column) {
    return column >= FirstFigureColumn() ? GroupDigits(cell) : utf8ToUtf16(cell);
}

static bool IsMoneyCard(std::size_t card) {
    switch (appState.tool) {
        case ToolKind::Stock:
            return card == 0;
        case ToolKind::Payments:
            return card <= 2;
        case ToolKind::Plan:
            break;
    }
    return false;
}

std::u16string SummaryValueText(const Cell& total, std::size_t card) {
    std::u16string text = GroupDigits(total);
    if (IsMoneyCard(card)) text += u" \u20B8";
    return text;
}
