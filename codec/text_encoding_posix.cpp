// Strict UTF-8 <-> UTF-16 conversions for platforms without the Win32 calls.
// Well-formedness follows the Unicode standard's table of byte sequences, so
// overlongs, encoded surrogates and values above U+10FFFF are rejected.
#include "codec/text_encoding.h"
#include "codec/utf8_sequences.h"
#include "core/refusal.h"

std::u16string utf8ToUtf16(std::string_view bytes) {
    std::u16string text;
    if (bytes.empty()) return text;
    // Never more UTF-16 units than bytes.
    text.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            text.push_back(static_cast<char16_t>(lead));
            ++p;
            continue;
        }
        const std::size_t length = utf8SequenceLength(lead);
        if (length == 0 || static_cast<std::size_t>(end - p) < length)
            failWith(RefusalRule::Invalid);
        // The lead byte keeps the bits its length marker leaves.
        char32_t value = lead & (0x7F >> length);
        if (!secondByteFits(lead, p[1])) failWith(RefusalRule::Invalid);
        value = (value << 6) | (p[1] & 0x3F);
        for (std::size_t i = 2; i < length; ++i) {
            if (!isUtf8Continuation(p[i])) failWith(RefusalRule::Invalid);
            value = (value << 6) | (p[i] & 0x3F);
        }
        p += length;
        if (value < 0x10000) {
            text.push_back(static_cast<char16_t>(value));
        } else {
            value -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 | (value >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 | (value & 0x3FF)));
        }
    }
    return text;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string bytes;
    if (text.empty()) return bytes;
    // Three bytes per unit at most (a surrogate pair is two units for four bytes).
    bytes.reserve(text.size() * 3);
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        char32_t value = text[i];
        if (value < 0x80) {
            bytes.push_back(static_cast<char>(value));
            continue;
        }
        if (value < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | (value >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (value & 0x3F)));
            continue;
        }
        if (value >= 0xD800 && value <= 0xDFFF) {
            const bool pairs =
                value <= 0xDBFF && i + 1 < size && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            if (!pairs) failWith(RefusalRule::Invalid);
            value = 0x10000 + ((value - 0xD800) << 10) + (text[++i] - 0xDC00);
            bytes.push_back(static_cast<char>(0xF0 | (value >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xE0 | (value >> 12)));
        }
        bytes.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    }
    return bytes;
}
