/*
 * Finds the column each header cell names by reducing both the cell and the known titles to the
 * same comparable form. The answer is all or nothing: a full mapping needs every cell to name a
 * distinct column, and otherwise only the first misplaced cell is reported.
 */
#include "document/column_titles.h"

namespace {

// Lower case for the Latin, Russian and Kazakh letters, ё as е.
char16_t folded(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
    if (c >= 0x0410 && c <= 0x042F) return static_cast<char16_t>(c + 0x20);
    if (c == 0x0401 || c == 0x0451) return 0x0435;
    // This pair lies 0x50 apart, outside the range handled by adding 0x20.
    if (c == 0x0406) return 0x0456;
    // Ғ Қ Ң Ү Ұ Һ Ә Ө: each capital is followed by its small letter.
    switch (c) {
        case 0x0492:
        case 0x049A:
        case 0x04A2:
        case 0x04AE:
        case 0x04B0:
        case 0x04BA:
        case 0x04D8:
        case 0x04E8:
            return static_cast<char16_t>(c + 1);
        default:
            return c;
    }
}

bool isSpace(char16_t c) { return c == u' ' || c == 0x00A0 || c == 0x202F || c == u'\t'; }

}  // namespace

std::u16string comparableTitle(std::u16string_view title) {
    // Only the last comma cuts, so "Cost, total, kg" still keeps "total" and becomes "cost,total".
    if (const std::size_t comma = title.rfind(u','); comma != std::u16string_view::npos) {
        title = title.substr(0, comma);
    }
    std::u16string comparable;
    for (const char16_t c : title) {
        if (!isSpace(c)) comparable.push_back(folded(c));
    }
    return comparable;
}

ColumnsByTitle columnsByTitle(const std::vector<std::u16string>& header,
                              const std::vector<std::vector<std::u16string>>& titlesByLanguage) {
    // The column each cell names, if any.
    std::vector<std::optional<std::size_t>> named(header.size());
    for (std::size_t cell = 0; cell < header.size(); ++cell) {
        const std::u16string comparable = comparableTitle(header[cell]);
        for (const std::vector<std::u16string>& titles : titlesByLanguage) {
            // The test of named[cell] ends the search at the first match, so earlier languages
            // win.
            for (std::size_t column = 0; column < titles.size() && !named[cell]; ++column) {
                if (comparableTitle(titles[column]) == comparable) named[cell] = column;
            }
        }
    }
    ColumnsByTitle result;
    // Column numbers from every language index this vector, so no language may have more titles
    // than the first.
    std::vector<bool> taken(titlesByLanguage.empty() ? 0 : titlesByLanguage.front().size());
    bool whole = true;
    for (const std::optional<std::size_t>& column : named) {
        // The order of the tests keeps an unnamed cell from being dereferenced, and one failure
        // keeps whole false for the rest.
        whole = whole && column && !taken[*column];
        if (whole) taken[*column] = true;
    }
    if (whole) {
        for (const std::optional<std::size_t>& column : named)
            result.columnOfCell.push_back(*column);
        return result;
    }
    for (std::size_t cell = 0; cell < named.size(); ++cell) {
        // Unnamed cells are passed over. Columns 0, 1, 1 report cell 2 as naming column 1.
        if (named[cell] && *named[cell] != cell) {
            result.misplacedCell = cell;
            result.namedColumn = *named[cell];
            break;
        }
    }
    return result;
}
