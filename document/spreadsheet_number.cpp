/*
 * Reads the text of a number cell, as a sheet shows it, back into its digits. readingsOf trims the
 * cell and drops a tenge sign, splitIntoGroups cuts the rest into digit runs and marks, and
 * readingWith tries that one split twice, with the comma and with the period as decimal mark.
 * wholeNumber then picks a reading by the mark it is given, by the one mark that fits, or because
 * both readings agree. Text that is no number comes out as an empty optional.
 */
#include "document/spreadsheet_number.h"

#include <algorithm>
#include <vector>

#include "core/field_rules.h"
#include "model/tool_rules.h"

namespace {

constexpr std::string_view tengeSign = "\u20B8";
// The three spaces a spreadsheet groups digits with; they count as one kind.
constexpr std::string_view groupingSpaces[] = {" ", "\u00A0", "\u202F"};

enum class Mark { Space, Comma, Period };

// A finished split has one more group than marks, and none of its groups is empty; readingWith
// counts on both when it cuts off the fraction.
struct Parts {
    std::vector<std::string_view> groups;  // runs of digits
    std::vector<Mark> marks;               // marks[i] stands between groups i and i + 1
};

bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

// The length is in bytes, 0 when no grouping space leads the text. The two no-break spaces take
// two and three bytes in UTF-8, so a caller must step by this length and not by one.
std::size_t spaceLength(std::string_view text) {
    for (const std::string_view space : groupingSpaces) {
        if (text.starts_with(space)) return space.size();
    }
    return 0;
}

void removeTrailingSpace(std::string_view& text) {
    for (const std::string_view space : groupingSpaces) {
        if (text.ends_with(space)) {
            text.remove_suffix(space.size());
            return;
        }
    }
}

// Digit runs apart by single marks; nothing when any other byte shows up.
std::optional<Parts> splitIntoGroups(std::string_view text) {
    Parts parts;
    std::size_t i = 0;
    while (true) {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        // An empty run means empty text or a mark at the start, at the end or right after another
        // mark, so "5." and "1,,5" are both refused.
        if (i == start) return std::nullopt;
        parts.groups.push_back(text.substr(start, i - start));
        if (i == text.size()) return parts;
        if (text[i] == ',' || text[i] == '.') {
            parts.marks.push_back(text[i] == ',' ? Mark::Comma : Mark::Period);
            ++i;
        } else if (const std::size_t space = spaceLength(text.substr(i)); space > 0) {
            parts.marks.push_back(Mark::Space);
            i += space;
        } else {
            return std::nullopt;
        }
    }
}

// One to three digits not starting with 0, then groups of exactly three
// apart by one kind of mark, which is not the decimal mark.
bool isGroupedInteger(std::span<const std::string_view> groups, std::span<const Mark> marks,
                      Mark decimal) {
    // A lone run may have any length and may start with 0, which lets "1234,5" keep 1234 as its
    // whole part.
    if (marks.empty()) return true;
    if (groups.front().size() > 3 || groups.front().starts_with('0')) return false;
    if (std::any_of(groups.begin() + 1, groups.end(), [](auto g) { return g.size() != 3; })) {
        return false;
    }
    // One kind of mark throughout refuses "1 234.567,8", where a space and a period both group.
    return marks.front() != decimal &&
           std::all_of(marks.begin(), marks.end(), [&](Mark m) { return m == marks.front(); });
}

Cell joined(std::span<const std::string_view> groups) {
    Cell digits;
    for (const std::string_view group : groups) digits.append(group);
    return digits;
}

std::optional<NumberReading> readingWith(const Parts& parts, Mark decimal) {
    const std::span<const std::string_view> groups(parts.groups);
    const std::span<const Mark> marks(parts.marks);
    // The last mark is the decimal mark, so the last group is the fraction. "1 234,50" with the
    // comma has the groups 1, 234 and 50: the first two pass as 1234 and the fraction is 50.
    if (!marks.empty() && marks.back() == decimal) {
        const std::size_t whole = groups.size() - 1;
        if (!isGroupedInteger(groups.first(whole), marks.first(whole - 1), decimal)) {
            return std::nullopt;
        }
        return NumberReading{joined(groups.first(whole)), std::string(groups.back())};
    }
    // No fraction here, so all groups must form the integer. "1,500" with the period gives 1500,
    // while with the comma it took the branch above and gave 1 and 500.
    if (!isGroupedInteger(groups, marks, decimal)) return std::nullopt;
    return NumberReading{joined(groups), {}};
}

}  // namespace

std::optional<DecimalMark> NumberReadings::settledMark() const {
    if (comma && !period) return DecimalMark::Comma;
    if (period && !comma) return DecimalMark::Period;
    return std::nullopt;
}

NumberReadings readingsOf(std::string_view shown) {
    std::string_view text = trimmedView(shown);
    if (text.ends_with(tengeSign)) {
        text.remove_suffix(tengeSign.size());
        // The trim ran while the sign still ended the text, so a space before the sign is left and
        // would count as a mark without digits after it.
        removeTrailingSpace(text);
    }
    // Most cells are plain digits.
    if (!text.empty() && std::all_of(text.begin(), text.end(), isDigit)) {
        // Both readings are the same, so a plain cell neither settles the decimal mark nor is
        // ambiguous.
        const NumberReading plain{Cell(text), {}};
        return {plain, plain};
    }
    const std::optional<Parts> parts = splitIntoGroups(text);
    if (!parts) return {};
    return {readingWith(*parts, Mark::Comma), readingWith(*parts, Mark::Period)};
}

std::optional<Cell> NumberReadings::wholeNumber(std::optional<DecimalMark> mark) const {
    if (!mark) mark = settledMark();
    std::optional<NumberReading> reading;
    if (mark) {
        reading = with(*mark);
    } else if (!ambiguous()) {
        // Here both readings are equal or both are missing, so either one would serve.
        reading = comma;
    }
    // A fraction of zeros is dropped: "1,00" gives 1, but "1,50" gives nothing.
    if (!reading || !reading->isWhole()) return std::nullopt;
    return std::move(reading->whole);
}

std::optional<Cell> spreadsheetNumberCell(std::string_view shown, std::optional<DecimalMark> mark) {
    return readingsOf(shown).wholeNumber(mark);
}

std::vector<std::size_t> numberColumns(const InputTableRules& table) {
    std::vector<std::size_t> columns;
    for (const NumberColumn& number : table.numberColumns) {
        columns.push_back(number.column);
    }
    return columns;
}
