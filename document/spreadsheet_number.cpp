#include "document/spreadsheet_number.h"

#include <algorithm>
#include <vector>

#include "core/field_rules.h"
#include "model/tool_rules.h"

namespace {

constexpr std::string_view tengeSign = "\u20B8";
// The three spaces a spreadsheet groups digits with; they count as one kind.
constexpr std::string_view groupingSpaces[] = {" ", "\u00A0", "\u202F"};

enum class Mark { Space, Comma, Point };

struct Parts {
    std::vector<std::string_view> groups;  // runs of digits
    std::vector<Mark> marks;               // marks[i] stands between groups i and i + 1
};

bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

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
        if (i == start) return std::nullopt;
        parts.groups.push_back(text.substr(start, i - start));
        if (i == text.size()) return parts;
        if (text[i] == ',' || text[i] == '.') {
            parts.marks.push_back(text[i] == ',' ? Mark::Comma : Mark::Point);
            ++i;
        } else if (const std::size_t space = spaceLength(text.substr(i)); space > 0) {
            parts.marks.push_back(Mark::Space);
            i += space;
        } else {
            return std::nullopt;
        }
    }
}

// One to three digits, then groups of exactly three apart by one kind of mark.
bool isGroupedInteger(const std::vector<std::string_view>& groups, const std::vector<Mark>& marks) {
    if (marks.empty()) return true;
    if (groups.front().size() > 3) return false;
    if (std::any_of(groups.begin() + 1, groups.end(), [](auto g) { return g.size() != 3; })) {
        return false;
    }
    return std::all_of(marks.begin(), marks.end(), [&](Mark m) { return m == marks.front(); });
}

Cell joined(const std::vector<std::string_view>& groups) {
    Cell digits;
    for (const std::string_view group : groups) digits.append(group);
    return digits;
}

}  // namespace

std::optional<Cell> spreadsheetNumberCell(std::string_view shown) {
    std::string_view text = trimmedView(shown);
    if (text.ends_with(tengeSign)) {
        text.remove_suffix(tengeSign.size());
        removeTrailingSpace(text);
    }
    // Most cells are plain digits.
    if (!text.empty() && std::all_of(text.begin(), text.end(), isDigit)) return Cell(text);
    std::optional<Parts> parts = splitIntoGroups(text);
    if (!parts) return std::nullopt;
    if (isGroupedInteger(parts->groups, parts->marks)) return joined(parts->groups);

    // Otherwise the last mark may start a fraction of zeros, written with
    // another mark than the grouping ("1.234,00", not "1,234,00").
    const Mark fractionMark = parts->marks.back();
    const std::string_view fraction = parts->groups.back();
    parts->groups.pop_back();
    parts->marks.pop_back();
    const bool zeros = fraction.find_first_not_of('0') == std::string_view::npos;
    const bool sameAsGrouping = !parts->marks.empty() && parts->marks.back() == fractionMark;
    if (fractionMark == Mark::Space || !zeros || sameAsGrouping ||
        !isGroupedInteger(parts->groups, parts->marks)) {
        return std::nullopt;
    }
    return joined(parts->groups);
}

std::vector<std::size_t> numberColumns(int table) {
    std::vector<std::size_t> columns;
    for (const NumberColumn& number :
         currentRules().tables.at(static_cast<std::size_t>(table)).numberColumns) {
        columns.push_back(number.column);
    }
    return columns;
}
