#pragma once
// Every colour the main window draws with.
#include <windows.h>

namespace Colors {
inline constexpr COLORREF Background = RGB(246, 247, 242);
inline constexpr COLORREF DarkGreen = RGB(12, 58, 46);  // header, status band, card values
inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr COLORREF HeaderHint = RGB(216, 235, 222);
inline constexpr COLORREF Rule = RGB(215, 226, 217);      // also the disabled button border
inline constexpr COLORREF CardFill = RGB(225, 239, 231);  // also a pressed normal button
inline constexpr COLORREF Accent =
    RGB(19, 101, 77);  // first card bar, accent buttons, critical bar
inline constexpr COLORREF SoftAccent = RGB(143, 183, 158);
inline constexpr COLORREF Muted = RGB(72, 98, 90);  // card labels, plan legend
inline constexpr COLORREF Ink = RGB(22, 53, 45);    // captions, button and list text
inline constexpr COLORREF UnsavedStatus = RGB(255, 218, 135);
inline constexpr COLORREF StatusHint = RGB(206, 229, 218);
inline constexpr COLORREF DeleteText = RGB(145, 53, 43);
inline constexpr COLORREF ButtonBorder = RGB(186, 206, 197);
inline constexpr COLORREF DisabledFill = RGB(232, 235, 231);
inline constexpr COLORREF DisabledText = RGB(117, 133, 127);
inline constexpr COLORREF OddRow = RGB(244, 248, 244);
inline constexpr COLORREF TimelineTrack = RGB(227, 236, 225);
inline constexpr COLORREF Gold = RGB(193, 130, 37);
}  // namespace Colors
