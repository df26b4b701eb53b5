#pragma once
// Cells that a spreadsheet would run as a formula.
#include <string_view>

// A cell starting with "=", "+", "-" or "@": exports and copies put an
// apostrophe before it, which spreadsheets show as text.
inline bool startsLikeFormula(std::string_view cell) {
    return !cell.empty() && std::string_view("=+-@").find(cell.front()) != std::string_view::npos;
}
