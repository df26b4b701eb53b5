/*
 * Builds a short payment ID from a document's number, day and payer account, filling a fixed array
 * backwards. compactDate checks a calendar date and yields the six day characters, which
 * paymentIdOf copies as they are. No state is kept between calls, so equal inputs give equal IDs.
 */
#include "statement/payment_id.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t numberCharacters = 5;
constexpr std::size_t checksumDigits = 3;
constexpr std::string_view base36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Bit 5 set makes a capital its small letter and no other byte a letter.
constexpr bool isAsciiLetterOrDigit(char unit) {
    const auto byte = static_cast<unsigned char>(unit);
    // A byte below '0' gives a negative difference that wraps to a huge unsigned value, so one
    // comparison checks both ends.
    return static_cast<unsigned>(byte - '0') < 10 ||
           static_cast<unsigned>((byte | 0x20) - 'a') < 26;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int month, int year) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::uint32_t crc32Of(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::optional<CompactDay> compactDate(std::string_view date) {
    if (date.size() != 10 || date[2] != '.' || date[5] != '.') return std::nullopt;
    const auto digit = [&](std::size_t at) { return static_cast<unsigned>(date[at] - '0'); };
    for (const std::size_t at : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (digit(at) > 9) return std::nullopt;
    }
    const int day = static_cast<int>(digit(0) * 10 + digit(1));
    const int month = static_cast<int>(digit(3) * 10 + digit(4));
    const int year = static_cast<int>(((digit(6) * 10 + digit(7)) * 10 + digit(8)) * 10 + digit(9));
    // The month is tested before daysIn uses it as an array index. 29.02.2024 passes, 29.02.2023
    // does not.
    if (month < 1 || month > 12 || day < 1 || day > daysIn(month, year)) return std::nullopt;
    return CompactDay{date[8], date[9], date[3], date[4], date[0], date[1]};
}

std::optional<PaymentId> paymentIdOf(std::string_view number, const CompactDay& day,
                                     std::string_view payerAccount) {
    // Written from its end: the checksum's digits, the day, then the
    // number's last letters and digits as they are found from its end.
    constexpr std::size_t fixedPart = 1 + std::tuple_size_v<CompactDay> + 1 + checksumDigits;
    // The fixed part is 1 + 6 + 1 + 3 = 11 characters, so five more fill the 16 bytes exactly and
    // start cannot pass below zero.
    static_assert(numberCharacters + fixedPart == PaymentId::maxSize);
    static_assert(1 + fixedPart == PaymentId::minSize);
    std::array<char, PaymentId::maxSize> id{};
    std::size_t start = id.size();
    std::uint32_t checksum = crc32Of(payerAccount) % (36 * 36 * 36);
    // The lowest digit comes first and zeros are kept: a remainder of 50 writes E, 1, 0 and reads
    // 01E.
    for (std::size_t digit = 0; digit < checksumDigits; ++digit, checksum /= 36) {
        id[--start] = base36[checksum % 36];
    }
    id[--start] = '-';
    for (std::size_t i = day.size(); i-- > 0;) id[--start] = day[i];
    id[--start] = '-';
    const std::size_t numberEnd = start;
    // Skipped characters do not count towards the five: "AB-12/345" gives "12345", and "7/A" gives
    // "7A".
    for (std::size_t i = number.size(); i-- > 0 && numberEnd - start < numberCharacters;) {
        if (isAsciiLetterOrDigit(number[i])) id[--start] = number[i];
    }
    if (start == numberEnd) return std::nullopt;
    return PaymentId{id, start};
}
