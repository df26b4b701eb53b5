/*
 * Writes integers as UTF-16 decimal text and takes the name or extension from a path by looking at
 * its characters alone.
 */
#include "document/text_format.h"

#include <charconv>

namespace {

template <typename Integer>
std::u16string decimal(Integer value) {
    // The longest 64-bit value takes 20 characters, so to_chars cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::u16string(digits, end);
}

}  // namespace

std::u16string formatDecimal(std::int32_t value) { return decimal(value); }
std::u16string formatDecimal(std::uint32_t value) { return decimal(value); }
std::u16string formatDecimal(std::uint64_t value) { return decimal(value); }

std::u16string fileNameOf(std::u16string_view path) {
    // Both kinds of slash count, and a path that ends in one gives an empty name.
    const auto separator = path.find_last_of(u"\\/");
    if (separator == std::u16string_view::npos) return std::u16string(path);
    return std::u16string(path.substr(separator + 1));
}

bool endsWithExtension(std::u16string_view path, std::u16string_view extension) {
    // Refuses a bare ".csv" as well, and keeps the subtraction below from wrapping.
    if (path.size() <= extension.size()) return false;
    const std::u16string_view tail = path.substr(path.size() - extension.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char16_t c = tail[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != extension[i]) return false;
    }
    return true;
}
