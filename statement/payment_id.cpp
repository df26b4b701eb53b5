#include "statement/payment_id.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t numberCharacters = 5;
constexpr std::string_view base36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr bool isAsciiLetterOrDigit(char unit) {
    return (unit >= '0' && unit <= '9') || (unit >= 'A' && unit <= 'Z') ||
           (unit >= 'a' && unit <= 'z');
}

constexpr bool isDigit(char unit) { return unit >= '0' && unit <= '9'; }

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int month, int year) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::uint32_t crc32Of(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::optional<std::string> compactDate(std::string_view date) {
    if (date.size() != 10 || date[2] != '.' || date[5] != '.') return std::nullopt;
    for (const std::size_t index : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!isDigit(date[index])) return std::nullopt;
    }
    const auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (date[i] - '0');
        return value;
    };
    const int day = number(0, 2);
    const int month = number(3, 2);
    const int year = number(6, 4);
    if (month < 1 || month > 12 || day < 1 || day > daysIn(month, year)) return std::nullopt;
    return std::string{date[8], date[9], date[3], date[4], date[0], date[1]};
}

std::optional<std::string> paymentIdOf(std::string_view number, std::string_view day,
                                       std::string_view payerAccount) {
    // The number's last letters and digits, found from its end.
    std::array<char, numberCharacters> kept{};
    std::size_t count = 0;
    for (std::size_t i = number.size(); i-- > 0 && count < numberCharacters;) {
        if (isAsciiLetterOrDigit(number[i])) kept[numberCharacters - ++count] = number[i];
    }
    if (count == 0) return std::nullopt;
    std::uint32_t checksum = crc32Of(payerAccount) % (36 * 36 * 36);
    std::array<char, 3> digits{};
    for (std::size_t i = digits.size(); i-- > 0; checksum /= 36) digits[i] = base36[checksum % 36];
    // Made at its length with the dashes, the parts copied in between.
    std::string id(count + 1 + day.size() + 1 + digits.size(), '-');
    auto out = std::copy(kept.end() - static_cast<std::ptrdiff_t>(count), kept.end(), id.begin());
    out = std::copy(day.begin(), day.end(), out + 1);
    std::copy(digits.begin(), digits.end(), out + 1);
    return id;
}
