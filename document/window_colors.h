#pragma once
// Every colour the main window draws with, as RGB triples; the HTML report
// uses the same ones.
#include <cstdint>

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

namespace Colors {
inline constexpr Rgb background{246, 247, 242};
inline constexpr Rgb darkGreen{12, 58, 46};  // header, status band, card values
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb headerHint{216, 235, 222};
inline constexpr Rgb rule{215, 226, 217};      // also the disabled button border
inline constexpr Rgb cardFill{225, 239, 231};  // also a pressed normal button
inline constexpr Rgb accent{19, 101, 77};      // first card bar, accent buttons, critical bar
inline constexpr Rgb softAccent{143, 183, 158};
inline constexpr Rgb muted{72, 98, 90};  // card labels, plan legend
inline constexpr Rgb ink{22, 53, 45};    // captions, button and list text
inline constexpr Rgb unsavedStatus{255, 218, 135};
inline constexpr Rgb statusHint{206, 229, 218};
inline constexpr Rgb deleteText{145, 53, 43};
inline constexpr Rgb buttonBorder{186, 206, 197};
inline constexpr Rgb disabledFill{232, 235, 231};
inline constexpr Rgb disabledText{117, 133, 127};
inline constexpr Rgb oddRow{244, 248, 244};
inline constexpr Rgb timelineTrack{227, 236, 225};
inline constexpr Rgb gold{193, 130, 37};
}  // namespace Colors
