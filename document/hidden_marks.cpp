#include "document/hidden_marks.h"

bool holdsHiddenMarks(std::string_view text) {
    for (std::size_t at = text.find_first_of("\xE2\xEF"); at != std::string_view::npos;
         at = text.find_first_of("\xE2\xEF", at + 1)) {
        const std::string_view rest = text.substr(at);
        if (rest.size() < 3) return false;
        const auto second = static_cast<unsigned char>(rest[1]);
        const auto third = static_cast<unsigned char>(rest[2]);
        if (rest[0] == '\xEF' && second == 0xBB && third == 0xBF) return true;
        if (rest[0] == '\xE2' && second == 0x80 && third >= 0xAA && third <= 0xAE) return true;
        if (rest[0] == '\xE2' && second == 0x81 && third >= 0xA6 && third <= 0xA9) return true;
    }
    return false;
}
