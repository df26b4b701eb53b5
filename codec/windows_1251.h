#pragma once
// The Windows-1251 code page (Russian and Kazakh Windows) above ASCII.
#include <array>

// The character of bytes 0x80 to 0xFF, by byte - 0x80; 0 where the code page
// assigns no character (0x98).
extern const std::array<char16_t, 128> windows1251UpperHalf;
