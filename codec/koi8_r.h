#pragma once
// The KOI8-R code page (Russian text of older Unix mail and files) above ASCII.
#include <array>

// The character of bytes 0x80 to 0xFF, by byte - 0x80; every byte has one.
extern const std::array<char16_t, 128> koi8rUpperHalf;
