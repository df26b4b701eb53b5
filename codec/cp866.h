#pragma once
// The CP866 code page (Russian DOS, still written by bank and accounting
// programs) above ASCII.
#include <array>

// The character of bytes 0x80 to 0xFF, by byte - 0x80; every byte has one.
extern const std::array<char16_t, 128> cp866UpperHalf;
