#include "core/field_rules.h"

#include <array>
#include <cstring>

namespace {

constexpr bool isAsciiAlnum(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= 'a' && byte <= 'z');
}

constexpr bool isIdByte(char byte) { return isAsciiAlnum(byte) || byte == '_' || byte == '-'; }

// One lookup per byte: checking the IDs of a full plan costs half as much.
constexpr std::array<bool, 256> idBytes = [] {
    std::array<bool, 256> table{};
    for (int value = 0; value < 256; ++value) table[value] = isIdByte(static_cast<char>(value));
    return table;
}();

bool isValidId(std::string_view cell) {
    if (cell.empty() || cell.size() > IdLimits::bytes || !isAsciiAlnum(cell.front())) return false;
    bool valid = true;
    for (const char byte : cell) valid &= idBytes[static_cast<unsigned char>(byte)];
    return valid;
}

bool isValidName(std::string_view cell) {
    if (cell.empty() || cell.size() > NameLimits::bytes) return false;
    // No early exit, and a byte wide, so the loop tests sixteen bytes a step.
    unsigned char control = 0;
    for (const char byte : cell) control |= isControlByte(byte);
    return control == 0;
}

// Eight ASCII digits, first digit in the lowest byte, in one word at once:
// each step joins neighbouring groups into groups of twice as many digits.
bool readEightDigits(std::string_view eight, std::uint64_t& value) {
    std::uint64_t word;
    std::memcpy(&word, eight.data(), sizeof word);
    // Every byte 0x30-0x39: its high half is 3, and so is that of the byte plus 6.
    const bool digits =
        ((word & 0xF0F0F0F0F0F0F0F0u) |
         ((word + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4) == 0x3333333333333333u;
    word -= 0x3030303030303030u;
    word = word * 10 + (word >> 8);
    value = ((word & 0x000000FF000000FFu) * (100 + (1000000ull << 32)) +
             (word >> 16 & 0x000000FF000000FFu) * (1 + (10000ull << 32))) >>
            32;
    return digits;
}

}  // namespace

Row splitFields(std::string_view text, char separator) {
    Row cells;
    splitInto(text, separator, cells);
    return cells;
}

std::string_view trimmedView(std::string_view text) {
    // Cells of padded files are mostly spaces: they go 32 at a time.
    constexpr std::string_view spaceBlock = "                                ";
    while (text.starts_with(spaceBlock)) text.remove_prefix(spaceBlock.size());
    while (text.ends_with(spaceBlock)) text.remove_suffix(spaceBlock.size());
    while (!text.empty() && isTrimmedByte(text.front())) text.remove_prefix(1);
    while (!text.empty() && isTrimmedByte(text.back())) text.remove_suffix(1);
    return text;
}

Cell trimField(std::string_view text) { return Cell(trimmedView(text)); }

void refuseInput(RefusalRule rule, std::size_t row, std::optional<std::size_t> column,
                 std::optional<std::string_view> detail) {
    Refusal refusal{.rule = rule, .row = row, .column = column};
    if (detail) refusal.detail = std::string(*detail);
    throw refusal;
}

void refuseRepeated(RefusalRule rule, std::span<const RowView> table, std::size_t from,
                    std::size_t row, std::size_t column, bool sameTag) {
    const RowView repeated = table[row];
    Refusal refusal{.rule = rule, .row = row, .column = column};
    refusal.detail = std::string(repeated[column]);
    for (std::size_t earlier = from; earlier < row; ++earlier) {
        const RowView candidate = table[earlier];
        if (candidate.size() <= column || candidate[column] != repeated[column]) continue;
        if (sameTag && candidate.front() != repeated.front()) continue;
        refusal.otherRow = earlier;
        break;
    }
    throw refusal;
}

bool passesIdRule(std::string_view cell) { return isValidId(cell); }

bool passesNameRule(std::string_view cell) { return isValidName(cell); }

std::int64_t parseBoundedInt(std::string_view cell, std::int64_t minimum, std::int64_t maximum) {
    // Ten digits at most, so the value always fits without overflow checks.
    bool valid = !cell.empty() && cell.size() <= 10;
    std::uint64_t value = 0;
    std::string_view rest = cell.substr(0, 10);
    // Cells of eight digits and more (2,500 of them in a full stock table)
    // take their first eight in one step.
    if (rest.size() >= 8) {
        valid &= readEightDigits(rest, value);
        rest.remove_prefix(8);
    }
    for (const char byte : rest) {
        const auto digit = static_cast<unsigned char>(byte - '0');
        valid &= digit < 10;
        value = value * 10 + digit;
    }
    const auto number = static_cast<std::int64_t>(value);
    valid = valid && number >= minimum && number <= maximum;
    if (!valid) throw Refusal{.rule = RefusalRule::Invalid};
    return number;
}
