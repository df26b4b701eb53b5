#pragma once
// The payment ID of a bank document: the same document gives the same ID in
// every statement it appears in, and the ID passes the ID rule.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A day as YYMMDD.
using CompactDay = std::array<char, 6>;

// The last five (at most) ASCII letters and digits of a document's number,
// "-", its day, "-", three base-36 digits of the CRC-32 of the payer's
// account text: 12 to 16 characters, kept in place, as a payment copies its
// ID once.
struct PaymentId {
    static constexpr std::size_t maxSize = 16;
    static constexpr std::size_t minSize = 12;
    std::array<char, maxSize> bytes;  // the ID at their end
    std::size_t start;
    std::string_view text() const { return {bytes.data() + start, maxSize - start}; }
};

// The ID of a document, nothing when its number holds no letter or digit.
std::optional<PaymentId> paymentIdOf(std::string_view number, const CompactDay& day,
                                     std::string_view payerAccount);

// The day of a calendar date DD.MM.YYYY, or nothing.
std::optional<CompactDay> compactDate(std::string_view date);

// The CRC-32 of the bytes, by zlib.
std::uint32_t crc32Of(std::string_view bytes);
