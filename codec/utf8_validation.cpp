#include <cstdint>
#include <cstring>

#include "codec/text_encoding.h"
#include "codec/utf8_sequences.h"

std::optional<std::size_t> utf16LengthOf(std::string_view bytes) {
    std::size_t units = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            // Eight ASCII bytes a step where there are eight.
            std::uint64_t word = 0;
            const bool eight = end - p >= 8 && (std::memcpy(&word, p, 8), true) &&
                               (word & 0x8080808080808080u) == 0;
            p += eight ? 8 : 1;
            units += eight ? 8 : 1;
            continue;
        }
        const std::size_t length = utf8SequenceLength(lead);
        if (length == 0 || static_cast<std::size_t>(end - p) < length) return std::nullopt;
        bool wellFormed = secondByteFits(lead, p[1]);
        if (length >= 3) wellFormed &= isUtf8Continuation(p[2]);
        if (length == 4) wellFormed &= isUtf8Continuation(p[3]);
        if (!wellFormed) return std::nullopt;
        p += length;
        units += length == 4 ? 2 : 1;
    }
    return units;
}
