#pragma once
// A name from a workbook (a sheet, an error value) as a message can show it.
#include <string>
#include <string_view>

// U+FFFD for bytes that are no UTF-8 and for control characters, so a line
// break in a sheet's name cannot break the message's lines apart.
std::u16string shownName(std::string_view utf8);
