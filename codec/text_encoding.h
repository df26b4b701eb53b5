#pragma once
// Strict conversions between UTF-8 and UTF-16, which refuse ill-formed text
// as "invalid", the measure of UTF-8 in UTF-16 units and the check of UTF-8.
#include <optional>
#include <string>
#include <string_view>

std::u16string utf8ToUtf16(std::string_view bytes);
std::string utf16ToUtf8(std::u16string_view text);
// The length in UTF-16 units of well-formed UTF-8 bytes (the ill-formed
// sequences are those utf8ToUtf16 refuses), or nothing when they are not.
std::optional<std::size_t> utf16LengthOf(std::string_view bytes);
// Whether bytes are well-formed UTF-8 (as utf16LengthOf judges them), told
// sixteen bytes a step where they are ASCII and two- and three-byte letters:
// for texts that are letters in most of their bytes, such as a statement's.
bool isWellFormedUtf8(std::string_view bytes);
// The same for texts that are ASCII in most of their bytes, such as a whole
// sheet: the ASCII passed over 32 bytes a step, the letters between judged
// as above.
bool isWellFormedUtf8MostlyAscii(std::string_view bytes);

// A byte that continues a multi-byte UTF-8 sequence.
constexpr bool isUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
