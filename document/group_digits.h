#pragma once
// Digit grouping of whole numbers as the window and the command line show them.
#include <string>
#include <string_view>

#include "core/table.h"
#include "model/document.h"

// "," between groups of three digits in English, " " in Russian and Kazakh.
std::u16string groupDigits(Language language, const Cell& cell);
// The same in UTF-8, appended to out.
void appendGroupedDigits(Language language, std::string& out, std::string_view digits);
