#include "document/hidden_marks.h"

bool holdsHiddenMarks(std::string_view text) {
    // Byte by byte: a search for either lead byte costs a call per byte.
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead != 0xE2 && lead != 0xEF) continue;
        const auto second = static_cast<unsigned char>(text[at + 1]);
        const auto third = static_cast<unsigned char>(text[at + 2]);
        if (lead == 0xEF && second == 0xBB && third == 0xBF) return true;
        if (lead == 0xE2 && second == 0x80 && third >= 0xAA && third <= 0xAE) return true;
        if (lead == 0xE2 && second == 0x81 && third >= 0xA6 && third <= 0xA9) return true;
    }
    return false;
}
