#include "document/hidden_marks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t ones = 0x0101010101010101u;
constexpr std::uint64_t highBits = 0x8080808080808080u;

// Whether one of the word's bytes is zero.
constexpr bool holdsZeroByte(std::uint64_t word) { return ((word - ones) & ~word & highBits) != 0; }

// Whether one of the word's bytes may be the second byte of a mark: 0x80 or
// 0x81 after 0xE2, 0xBB after 0xEF. Out of line, so that text without such
// words (most cells are ASCII) is looked at without setting up its constants.
[[gnu::noinline]] bool holdsSecondByte(std::uint64_t word) {
    return holdsZeroByte((word & ~ones) ^ (ones * 0x80)) || holdsZeroByte(word ^ (ones * 0xBB));
}

// Whether a mark starts at `at`, which has two bytes after it: the three
// bytes read as one number fall in the marks' ranges.
bool markAt(std::string_view text, std::size_t at) {
    const unsigned bytes = static_cast<unsigned char>(text[at]) << 16 |
                           static_cast<unsigned char>(text[at + 1]) << 8 |
                           static_cast<unsigned char>(text[at + 2]);
    return (bytes >= 0xE280AA && bytes <= 0xE280AE) || (bytes >= 0xE281A6 && bytes <= 0xE281A9) ||
           bytes == 0xEFBBBF;
}

// Whether the eight bytes from `from` on hold none that may be the second
// byte of a mark; ASCII, as most cells are, is told first at less cost.
bool noSecondByteAt(std::string_view text, std::size_t from) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + from, sizeof word);
    return (word & highBits) == 0 || !holdsSecondByte(word);
}

}  // namespace

bool holdsHiddenMarks(std::string_view text) {
    // Marks start at 0 to size - 3; eight starts a step, passed over when
    // the eight bytes from the first one's second byte (or the text's last
    // eight) hold no second byte of a mark. Looking for the lead bytes
    // instead would stop at every character like the tenge sign (E2 82 B8).
    std::size_t at = 0;
    while (at + 2 < text.size()) {
        const std::size_t end = std::min(at + 8, text.size() - 2);
        if (text.size() >= 8 && noSecondByteAt(text, std::min(at + 1, text.size() - 8))) {
            at = end;
            continue;
        }
        for (; at < end; ++at) {
            if (markAt(text, at)) return true;
        }
    }
    return false;
}
