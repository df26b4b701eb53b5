#pragma once
// The decimal mark that the numbers of one sheet or one paste agree on, and
// the words for a number that the mark leaves open.
#include <optional>
#include <string>
#include <string_view>

#include "core/refusal.h"
#include "document/spreadsheet_number.h"
#include "model/document.h"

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
// mark. The window asks which is meant; elsewhere refusal is told.
struct UnsettledDecimalMark {
    Refusal refusal;    // where the cell is, and why it is refused
    std::string shown;  // the cell as the sheet shows it
    NumberReadings readings;
};

// The refusal of an ambiguous cell at place: its detail is the digits the
// mark would group, for the ways to write it.
Refusal ambiguousNumberRefusal(Refusal place, const NumberReadings& readings);
// The refusal of a cell at place that settles the other mark than settled.
Refusal markDisagreementRefusal(Refusal place, DecimalMark settled);
// Their reasons in the language.
std::u16string ambiguousNumberReason(Language language, const Cell& grouped);
std::u16string markDisagreementReason(Language language, std::string_view settled);
// A reading as a choice names it: digits grouped by spaces, then the mark
// and the fraction without its trailing zeros ("1 500", "1,5", "2").
std::u16string shownReading(const NumberReadings& readings, DecimalMark mark);
