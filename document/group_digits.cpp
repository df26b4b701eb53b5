/*
 * Inserts a separator between groups of three digits, building UTF-8 that groupDigits converts to
 * UTF-16.
 */
#include "document/group_digits.h"

#include "codec/text_encoding.h"

std::u16string groupDigits(Language language, const Cell& cell) {
    std::string grouped;
    appendGroupedDigits(language, grouped, cell);
    return utf8ToUtf16(grouped);
}

void appendGroupedDigits(Language language, std::string& out, std::string_view digits) {
    const char separator = language == Language::English ? ',' : ' ';
    std::size_t at = out.size();
    // Must match what the loop writes: seven digits need 7 + 6 / 3 = 9 bytes. Empty input is
    // tested first because size() - 1 would wrap.
    out.resize(at + digits.size() + (digits.empty() ? 0 : (digits.size() - 1) / 3));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out[at++] = digits[i];
        // A separator after every digit that has a multiple of three after it.
        const std::size_t after = digits.size() - 1 - i;
        if (after > 0 && after % 3 == 0) out[at++] = separator;
    }
}
