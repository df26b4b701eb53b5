#pragma once
// Digit grouping of whole numbers as the window and the command line show them.
#include <string>
#include <string_view>

#include "core/table.h"

// "," between groups of three digits in English, " " in Russian and Kazakh.
std::u16string groupDigits(const Cell& cell);
// The same in UTF-8, appended to out.
void appendGroupedDigits(std::string& out, std::string_view digits);
