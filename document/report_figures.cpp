#include "document/report_figures.h"

#include <algorithm>

#include "document/group_digits.h"
#include "document/text_encoding.h"
#include "model/tool_rules.h"

std::u16string reportCellText(const Cell& cell, std::size_t column) {
    return column >= currentRules().firstFigureColumn ? groupDigits(cell) : utf8ToUtf16(cell);
}

std::u16string summaryValueText(const Cell& total, std::size_t card) {
    std::u16string text = groupDigits(total);
    const std::vector<std::size_t>& moneyCards = currentRules().moneyCards;
    if (std::find(moneyCards.begin(), moneyCards.end(), card) != moneyCards.end()) {
        text += u" \u20B8";
    }
    return text;
}
