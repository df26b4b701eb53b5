#include "document/group_digits.h"

#include "document/text_encoding.h"
#include "model/document.h"

std::u16string GroupDigits(const Cell& cell) {
    std::u16string text = utf8ToUtf16(cell);
    const char16_t separator = appState.language == Language::English ? u',' : u' ';
    // Inserting from the right keeps the positions still to come valid.
    for (auto n = static_cast<std::ptrdiff_t>(text.size()) - 3; n > 0; n -= 3) {
        text.insert(static_cast<std::size_t>(n), 1, separator);
    }
    return text;
}
