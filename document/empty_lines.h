#pragma once
// Runs of empty lines, which pad files near the size limit and end the
// exports of spreadsheets.
#include <cstddef>
#include <string_view>

// The position after the empty lines, ended by LF or by CR LF, that start at
// position; lines is increased by their number.
std::size_t skipEmptyLines(std::string_view text, std::size_t position, std::size_t& lines);
inline std::size_t skipEmptyLines(std::string_view text, std::size_t position) {
    std::size_t lines = 0;
    return skipEmptyLines(text, position, lines);
}
