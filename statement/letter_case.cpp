/*
 * Compares a text with a word already in lower case, lowering a letter of the text only where
 * their bytes differ.
 */
#include "statement/letter_case.h"

bool equalsLower(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == lower[i]) continue;
        // The letter this byte belongs to, compared whole.
        if (i > 0 && isCyrillicAt(lower, i - 1)) --i;
        // Р (D0 A0) and р (D1 80) differ in both bytes, so they match only as whole letters:
        // 0x0420 lowers to 0x0440.
        if (isCyrillicAt(lower, i)) {
            if (!isCyrillicAt(text, i) ||
                cyrillicLower[twoByteLetter(text[i], text[i + 1]) - 0x0400] !=
                    twoByteLetter(lower[i], lower[i + 1])) {
                return false;
            }
        } else if (text[i] < 'A' || text[i] > 'Z' || text[i] + ('a' - 'A') != lower[i]) {
            return false;
        }
    }
    return true;
}
