#pragma once
// Whole numbers as a spreadsheet shows them, read back into stored cell text.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/table.h"
#include "model/tool_rules.h"

enum class DecimalMark { Comma, Period };

// A number cell read with one of the marks as its decimal mark: the digits
// before it and after it.
struct NumberReading {
    Cell whole;
    std::string fraction;
    bool operator==(const NumberReading&) const = default;
    bool isWhole() const { return fraction.find_first_not_of('0') == std::string::npos; }
};

// The two ways to read a number cell as a spreadsheet shows it: digits in
// groups of three apart by a space, a no-break space, a narrow no-break space
// or the mark that is not the decimal mark, then the decimal mark and a
// fraction; a trailing "₸" with or without a space before it. A first group
// that is or starts with 0 is never followed by a group of thousands. A way
// that does not fit the cell is nothing: "1 234,00 ₸" reads only with the
// comma, "1 234" the same with either, "1,500" differently with each.
struct NumberReadings {
    std::optional<NumberReading> comma;
    std::optional<NumberReading> period;

    const std::optional<NumberReading>& with(DecimalMark mark) const {
        return mark == DecimalMark::Comma ? comma : period;
    }
    // The decimal mark the cell can only be read with.
    std::optional<DecimalMark> settledMark() const;
    // Whether the cell reads as two different numbers.
    bool ambiguous() const { return comma && period && *comma != *period; }
    // The digits of the whole number read with the given decimal mark, or
    // with the one way the cell can be read; nothing for a fraction, for no
    // number and for an ambiguous cell without a mark.
    std::optional<Cell> wholeNumber(std::optional<DecimalMark> mark) const;
};

NumberReadings readingsOf(std::string_view shown);

// readingsOf(shown).wholeNumber(mark).
std::optional<Cell> spreadsheetNumberCell(std::string_view shown,
                                          std::optional<DecimalMark> mark = std::nullopt);

// The columns of the tool's table (0 primary, 1 secondary) that the row rules
// read as whole numbers.
std::vector<std::size_t> numberColumns(const InputTableRules& table);
