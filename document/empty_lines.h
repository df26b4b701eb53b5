#pragma once
// Runs of empty lines, which pad files near the size limit and end the
// exports of spreadsheets.
#include <cstddef>
#include <string_view>

// The position after the empty lines, ended by LF or by CR LF, that start at
// position.
std::size_t skipEmptyLines(std::string_view text, std::size_t position);
