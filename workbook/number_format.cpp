/*
 * Reads from a spreadsheet number format, given as code text or built-in number, whether it shows
 * a date and how many digits it pads to with zeros.
 */
#include "workbook/number_format.h"

#include <algorithm>

namespace {

bool isDatePart(char c) {
    switch (c) {
        case 'd':
        case 'D':
        case 'm':
        case 'M':
        case 'y':
        case 'Y':
        case 'h':
        case 'H':
        case 's':
        case 'S':
            return true;
        default:
            return false;
    }
}

}  // namespace

NumberFormat numberFormatOfCode(std::string_view code) {
    NumberFormat format;
    // Only the first section shows positive numbers.
    const std::string_view positive = code.substr(0, code.find(';'));
    // Padding is set only when the section is all zeros: "000" gives 3, "0.00" leaves it unset.
    if (!positive.empty() &&
        std::all_of(positive.begin(), positive.end(), [](char c) { return c == '0'; })) {
        format.zeroPadding = positive.size();
    }
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '"') {
            // Quoted text is skipped, so the d in "days" marks no date. An unclosed quote moves to
            // the end and stops the loop.
            at = std::min(code.find('"', at + 1), code.size());
        } else if (c == '[') {
            at = std::min(code.find(']', at + 1), code.size());
        } else if (c == '\\' || c == '_' || c == '*') {
            ++at;  // a character shown, padded to or filled with as it is
        } else if (isDatePart(c)) {
            format.isDate = true;
        }
    }
    return format;
}

NumberFormat builtInNumberFormat(unsigned id) {
    NumberFormat format;
    format.isDate = (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
    // Built-in format 1 is the code "0", so both functions agree on it.
    if (id == 1) format.zeroPadding = 1;
    return format;
}
