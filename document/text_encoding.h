#pragma once
// Strict conversions between UTF-8 and UTF-16; they fail with key "invalid".
#include <cstdint>
#include <string>
#include <string_view>

std::u16string utf8ToUtf16(std::string_view bytes);
std::string utf16ToUtf8(std::u16string_view text);
std::u16string formatDecimal(std::int32_t value);
std::u16string formatDecimal(std::uint32_t value);
std::u16string formatDecimal(std::uint64_t value);
std::u16string fileNameOf(std::u16string_view path);
