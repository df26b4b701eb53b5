/*
 * Turns report cells and totals into display text, grouping the digits of figures for the language
 * and converting the rest to UTF-16.
 */
#include "document/report_figures.h"

#include <algorithm>

#include "codec/text_encoding.h"
#include "document/group_digits.h"

std::u16string reportCellText(const ToolRules& rules, Language language, const Cell& cell,
                              std::size_t column) {
    return column >= rules.firstFigureColumn ? groupDigits(language, cell) : utf8ToUtf16(cell);
}

std::u16string summaryValueText(const ToolRules& rules, Language language, const Cell& total,
                                std::size_t card) {
    std::u16string text = groupDigits(language, total);
    const std::vector<std::size_t>& moneyCards = rules.moneyCards;
    // The card's index decides, not its value; the tenge sign follows after grouping, so
    // groupDigits gets the bare total.
    if (std::find(moneyCards.begin(), moneyCards.end(), card) != moneyCards.end()) {
        text += u" \u20B8";
    }
    return text;
}
