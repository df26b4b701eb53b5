#include "document/hidden_marks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

bool holdsHiddenMarks(std::string_view text) {
    // Eight bytes a step: eight ASCII bytes lead no mark, others are looked
    // at byte by byte (a search for either lead byte costs a call per byte).
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    std::size_t at = 0;
    while (at + 2 < text.size()) {
        std::uint64_t word = 0;
        if (text.size() - at >= sizeof word) {
            std::memcpy(&word, text.data() + at, sizeof word);
            if ((word & highBits) == 0) {
                at += sizeof word;
                continue;
            }
        }
        for (const std::size_t end = std::min(at + sizeof word, text.size() - 2); at < end; ++at) {
            const auto lead = static_cast<unsigned char>(text[at]);
            if (lead != 0xE2 && lead != 0xEF) continue;
            const auto second = static_cast<unsigned char>(text[at + 1]);
            const auto third = static_cast<unsigned char>(text[at + 2]);
            if (lead == 0xEF && second == 0xBB && third == 0xBF) return true;
            if (lead == 0xE2 && second == 0x80 && third >= 0xAA && third <= 0xAE) return true;
            if (lead == 0xE2 && second == 0x81 && third >= 0xA6 && third <= 0xA9) return true;
        }
    }
    return false;
}
