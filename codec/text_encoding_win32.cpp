// Strict UTF-8 <-> UTF-16 conversions through the system's code page 65001.
#include <windows.h>

#include <climits>

#include "codec/text_encoding.h"
#include "core/refusal.h"

// The casts between char16_t and wchar_t pointers below rely on units of equal size.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::u16string utf8ToUtf16(std::string_view bytes) {
    std::u16string text;
    if (bytes.empty()) return text;
    // The system call takes its length as an int, so a larger size would not survive the cast.
    if (bytes.size() > INT_MAX) failWith(RefusalRule::Invalid);
    // ASCII bytes are their own UTF-16 units: the two system calls per cell
    // are a sixth of a refresh of full lists under Wine.
    bool ascii = true;
    for (const char byte : bytes) ascii &= static_cast<unsigned char>(byte) < 0x80;
    if (ascii) return std::u16string(bytes.begin(), bytes.end());
    const int byteCount = static_cast<int>(bytes.size());
    // With no buffer the call only measures. The flag makes it return 0 for ill-formed bytes
    // instead of putting U+FFFD in their place.
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), byteCount, nullptr, 0);
    if (length <= 0) failWith(RefusalRule::Invalid);
    text.resize(static_cast<std::size_t>(length));
    const int written = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), byteCount,
                                            reinterpret_cast<wchar_t*>(text.data()), length);
    if (written != length) failWith(RefusalRule::Invalid);
    return text;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string bytes;
    // The system call fails on a length of 0, so without this an empty text would be refused as
    // Invalid.
    if (text.empty()) return bytes;
    if (text.size() > INT_MAX) failWith(RefusalRule::Invalid);
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int unitCount = static_cast<int>(text.size());
    // Measures first, as in utf8ToUtf16: "Қ" is one unit and gives 2. The flag makes an unpaired
    // surrogate fail, and for CP_UTF8 the last two arguments have to be null.
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, unitCount, nullptr,
                                           0, nullptr, nullptr);
    if (length <= 0) failWith(RefusalRule::Invalid);
    bytes.resize(static_cast<std::size_t>(length));
    const int written = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, unitCount,
                                            bytes.data(), length, nullptr, nullptr);
    if (written != length) failWith(RefusalRule::Invalid);
    return bytes;
}
