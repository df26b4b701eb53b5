// The strict conversions and the check of UTF-8 against a decoder written
// from the Unicode standard's table of well-formed UTF-8 byte sequences.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codec/text_encoding.h"
#include "fuzz_checks.h"

namespace {

struct ByteRange {
    unsigned char low, high;
};

// Each row: the ranges of the first, second, third and fourth byte of one
// kind of well-formed sequence (unused positions are {0, 0}).
struct SequenceForm {
    int length;
    ByteRange bytes[4];
};

constexpr SequenceForm wellFormed[] = {
    {1, {{0x00, 0x7F}}},
    {2, {{0xC2, 0xDF}, {0x80, 0xBF}}},
    {3, {{0xE0, 0xE0}, {0xA0, 0xBF}, {0x80, 0xBF}}},
    {3, {{0xE1, 0xEC}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {3, {{0xED, 0xED}, {0x80, 0x9F}, {0x80, 0xBF}}},
    {3, {{0xEE, 0xEF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {4, {{0xF0, 0xF0}, {0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {4, {{0xF1, 0xF3}, {0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}},
    {4, {{0xF4, 0xF4}, {0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}},
};

bool matches(const SequenceForm& form, std::string_view bytes) {
    if (bytes.size() < static_cast<std::size_t>(form.length)) return false;
    for (int i = 0; i < form.length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < form.bytes[i].low || byte > form.bytes[i].high) return false;
    }
    return true;
}

void appendUtf16(char32_t value, std::u16string& text) {
    if (value < 0x10000) {
        text.push_back(static_cast<char16_t>(value));
        return;
    }
    value -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
}

std::optional<std::u16string> referenceDecode(std::string_view bytes) {
    std::u16string text;
    while (!bytes.empty()) {
        const SequenceForm* form = nullptr;
        for (const SequenceForm& candidate : wellFormed) {
            if (matches(candidate, bytes)) form = &candidate;
        }
        if (form == nullptr) return std::nullopt;
        // The payload bits: 7 of a single byte, 5/4/3 of a lead, 6 of each continuation.
        static constexpr unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        char32_t value = static_cast<unsigned char>(bytes[0]) & leadMask[form->length];
        for (int i = 1; i < form->length; ++i) {
            value = (value << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
        }
        appendUtf16(value, text);
        bytes.remove_prefix(static_cast<std::size_t>(form->length));
    }
    return text;
}

bool hasUnpairedSurrogate(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xDC00 && unit <= 0xDFFF) return true;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return true;
            ++i;
        }
    }
    return false;
}

template <typename Convert>
auto converted(Convert convert) -> std::optional<decltype(convert())> {
    try {
        return convert();
    } catch (const Refusal& refusal) {
        fuzz::check(refusal.rule == RefusalRule::Invalid, "conversion failed by another rule");
        return std::nullopt;
    } catch (...) {
        fuzz::finding("a conversion threw something other than a refusal");
    }
}

void checkUtf8(std::string_view bytes) {
    const std::optional<std::u16string> expected = referenceDecode(bytes);
    const auto text = converted([&] { return utf8ToUtf16(bytes); });
    fuzz::check(text.has_value() == expected.has_value(),
                "utf8ToUtf16 accepts other sequences than the standard's table");
    fuzz::check(isWellFormedUtf8(bytes) == expected.has_value(),
                "isWellFormedUtf8 accepts other sequences than the standard's table");
    if (!text) return;
    fuzz::check(*text == *expected, "utf8ToUtf16 decodes differently");
    const auto back = converted([&] { return utf16ToUtf8(*text); });
    fuzz::check(back.has_value() && *back == bytes, "UTF-8 does not survive the round trip");
}

void checkUtf16(std::u16string_view units) {
    const auto bytes = converted([&] { return utf16ToUtf8(units); });
    fuzz::check(bytes.has_value() == !hasUnpairedSurrogate(units),
                "utf16ToUtf8 refuses other texts than those with unpaired surrogates");
    if (!bytes) return;
    const std::optional<std::u16string> decoded = referenceDecode(*bytes);
    fuzz::check(decoded.has_value() && *decoded == units, "utf16ToUtf8 encodes wrongly");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    checkUtf16(units);
    return 0;
}
