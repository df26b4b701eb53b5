/*
 * Tracks which decimal mark a run of number cells agrees on and words the refusals when a cell is
 * ambiguous or contradicts it. The refusal functions store only a plain detail, digits or one mark
 * character, and the reason functions later turn that detail into text in the user's language.
 */
#include "document/decimal_mark.h"

#include <algorithm>

#include "codec/text_encoding.h"
#include "text/text_table.h"

namespace {

char16_t markCharacter(DecimalMark mark) { return mark == DecimalMark::Comma ? u',' : u'.'; }

std::u16string spacedDigits(const Cell& digits) {
    std::u16string spaced;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where a multiple of three digits remains: "1500" has three left at i = 1
        // and gives "1 500".
        if (i > 0 && (digits.size() - i) % 3 == 0) spaced.push_back(u' ');
        spaced.push_back(static_cast<char16_t>(digits[i]));
    }
    return spaced;
}

}  // namespace

bool DecimalMarkSettling::agrees(std::string_view cell) {
    // Only a cell with a comma or a period can settle the mark.
    if (std::ranges::none_of(cell, [](char c) { return c == ',' || c == '.'; })) return true;
    const std::optional<DecimalMark> settled = readingsOf(cell).settledMark();
    if (!settled) return true;
    // The first settling cell fixes the mark for good: after "1.5", a cell "1,5" returns false and
    // leaves the period in place.
    if (!mark_) mark_ = settled;
    return *mark_ == *settled;
}

Refusal ambiguousNumberRefusal(Refusal place, const NumberReadings& readings) {
    // The hint shows the reading with the mark as grouping written beyond
    // doubt; the reading as a fraction is refused in a whole-number column
    // anyway, or is the number written without its zeros.
    place.rule = RefusalRule::ImportAmbiguousNumber;
    // An empty fraction under the comma means the comma reading took the mark as grouping, so its
    // whole part has all the digits. The comma reading must be present.
    place.detail =
        readings.comma->fraction.empty() ? readings.comma->whole : readings.period->whole;
    return place;
}

Refusal markDisagreementRefusal(Refusal place, DecimalMark settled) {
    place.rule = RefusalRule::ImportMarkDisagrees;
    place.detail = std::string(1, settled == DecimalMark::Comma ? ',' : '.');
    return place;
}

std::u16string ambiguousNumberReason(Language language, const Cell& grouped) {
    return format(language, TextId::ImportAmbiguousNumber,
                  {utf8ToUtf16(grouped), spacedDigits(grouped)});
}

std::u16string markDisagreementReason(Language language, std::string_view settled) {
    const DecimalMark mark = settled == "," ? DecimalMark::Comma : DecimalMark::Period;
    const DecimalMark other = mark == DecimalMark::Comma ? DecimalMark::Period : DecimalMark::Comma;
    return format(
        language, TextId::ImportMarkDisagrees,
        {std::u16string(1, markCharacter(mark)), std::u16string(1, markCharacter(other))});
}

std::u16string shownReading(const NumberReadings& readings, DecimalMark mark) {
    const NumberReading& reading = *readings.with(mark);
    std::u16string shown = spacedDigits(reading.whole);
    // Fraction "500" gives end 0 and shows "5"; an empty or all-zero one gives npos, so the mark
    // is dropped too.
    const std::size_t end = reading.fraction.find_last_not_of('0');
    if (end != std::string::npos) {
        shown.push_back(markCharacter(mark));
        shown.append(utf8ToUtf16(std::string_view(reading.fraction).substr(0, end + 1)));
    }
    return shown;
}
