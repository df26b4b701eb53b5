#pragma once
// Strict conversions between UTF-8 and UTF-16, which fail with key "invalid",
// and the small text rules built on them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::u16string utf8ToUtf16(std::string_view bytes);
std::string utf16ToUtf8(std::u16string_view text);
// The length in UTF-16 units of well-formed UTF-8 bytes (the ill-formed
// sequences are those utf8ToUtf16 refuses), or nothing when they are not.
std::optional<std::size_t> utf16LengthOf(std::string_view bytes);
std::u16string formatDecimal(std::int32_t value);
std::u16string formatDecimal(std::uint32_t value);
std::u16string formatDecimal(std::uint64_t value);
std::u16string fileNameOf(std::u16string_view path);
// Whether path is a name followed by extension (given in lower case, with its
// dot), the extension in any letter case.
bool endsWithExtension(std::u16string_view path, std::u16string_view extension);

// A byte that continues a multi-byte UTF-8 sequence.
constexpr bool isUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
