#pragma once
// Every colour the main window draws with, as RGB triples; the HTML report
// uses the same ones.
#include <cstdint>

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

namespace Colors {
inline constexpr Rgb Background{246, 247, 242};
inline constexpr Rgb DarkGreen{12, 58, 46};  // header, status band, card values
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb HeaderHint{216, 235, 222};
inline constexpr Rgb Rule{215, 226, 217};      // also the disabled button border
inline constexpr Rgb CardFill{225, 239, 231};  // also a pressed normal button
inline constexpr Rgb Accent{19, 101, 77};      // first card bar, accent buttons, critical bar
inline constexpr Rgb SoftAccent{143, 183, 158};
inline constexpr Rgb Muted{72, 98, 90};  // card labels, plan legend
inline constexpr Rgb Ink{22, 53, 45};    // captions, button and list text
inline constexpr Rgb UnsavedStatus{255, 218, 135};
inline constexpr Rgb StatusHint{206, 229, 218};
inline constexpr Rgb DeleteText{145, 53, 43};
inline constexpr Rgb ButtonBorder{186, 206, 197};
inline constexpr Rgb DisabledFill{232, 235, 231};
inline constexpr Rgb DisabledText{117, 133, 127};
inline constexpr Rgb OddRow{244, 248, 244};
inline constexpr Rgb TimelineTrack{227, 236, 225};
inline constexpr Rgb Gold{193, 130, 37};
}  // namespace Colors
