#pragma once
// What a number format says about the numbers it shows: whether they are
// dates or times, and how many digits a 000… format pads a whole number to.
#include <cstddef>
#include <string_view>

struct NumberFormat {
    bool isDate = false;
    std::size_t zeroPadding = 0;
    bool operator==(const NumberFormat&) const = default;
};

// A format code as written in the book ("dd.mm.yyyy", "00000", "#,##0 \"₸\"").
NumberFormat numberFormatOfCode(std::string_view code);

// One of the formats spreadsheets know by number without writing their code.
NumberFormat builtInNumberFormat(unsigned id);
