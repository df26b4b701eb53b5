#include <cstdint>
#include <cstring>

#include "codec/text_encoding.h"
#include "codec/utf8_sequences.h"

namespace {

// The end of the ASCII bytes from p on, looked at 32 bytes a step where
// there are 32: a whole sheet is checked, and most of its bytes are ASCII.
const unsigned char* pastAscii(const unsigned char* p, const unsigned char* const end) {
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    while (end - p >= 32) {
        std::uint64_t a = 0, b = 0, c = 0, d = 0;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + 8, 8);
        std::memcpy(&c, p + 16, 8);
        std::memcpy(&d, p + 24, 8);
        if (((a | b | c | d) & highBits) != 0) break;
        p += 32;
    }
    while (end - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        if ((word & highBits) != 0) break;
        p += sizeof word;
    }
    while (p < end && *p < 0x80) ++p;
    return p;
}

}  // namespace

std::optional<std::size_t> utf16LengthOf(std::string_view bytes) {
    std::size_t units = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            const unsigned char* const ascii = pastAscii(p, end);
            units += static_cast<std::size_t>(ascii - p);
            p = ascii;
            continue;
        }
        const std::size_t length = wellFormedLength(p, end);
        if (length == 0) return std::nullopt;
        p += length;
        units += length == 4 ? 2 : 1;
    }
    return units;
}
