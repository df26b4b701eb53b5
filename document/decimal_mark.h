#pragma once
// The decimal mark that the numbers of one sheet or one paste agree on, and
// the words for a number that the mark leaves open.
#include <optional>
#include <string>
#include <string_view>

#include "document/spreadsheet_number.h"

// Cells that can only be read with one mark settle it; a given mark is
// settled from the start.
class DecimalMarkSettling {
  public:
    explicit DecimalMarkSettling(std::optional<DecimalMark> given) : mark_(given) {}
    // Takes in a number cell; false when it settles the other mark than the
    // one settled before.
    bool agrees(std::string_view cell);
    std::optional<DecimalMark> mark() const { return mark_; }

  private:
    std::optional<DecimalMark> mark_;
};

// A number cell that reads as two numbers while nothing settles the decimal
// mark. The window asks which is meant; elsewhere message is the refusal.
struct UnsettledDecimalMark {
    std::u16string place;    // where the cell is, as a refusal names it
    std::u16string message;  // place and reason
    std::string shown;       // the cell as the sheet shows it
    NumberReadings readings;
};

// The reason an ambiguous cell is refused, with the ways to write it.
std::u16string ambiguousNumberReason(const NumberReadings& readings);
// The reason a cell that settles the other mark is refused.
std::u16string markDisagreementReason(DecimalMark settled);
// A reading as a choice names it: digits grouped by spaces, then the mark
// and the fraction without its trailing zeros ("1 500", "1,5", "2").
std::u16string shownReading(const NumberReadings& readings, DecimalMark mark);
