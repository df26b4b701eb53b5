#pragma once
// Decimal text of integers and the file-name part and extension of a path.
#include <cstdint>
#include <string>
#include <string_view>

std::u16string formatDecimal(std::int32_t value);
std::u16string formatDecimal(std::uint32_t value);
std::u16string formatDecimal(std::uint64_t value);
std::u16string fileNameOf(std::u16string_view path);
// Whether path is a name followed by extension (given in lower case, with its
// dot), the extension in any letter case.
bool endsWithExtension(std::u16string_view path, std::u16string_view extension);
