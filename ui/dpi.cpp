#include "ui/dpi.h"

#include <algorithm>

namespace {

// The outer width the window is designed for; its lists' columns need it all.
constexpr int DesignWidth = 1120;

}  // namespace

int EffectiveDpiFor(int screenDpi, int workWidth, int workHeight) {
    int heightFit = MulDiv(workHeight, 96, 638);
    int widthFit = MulDiv(workWidth, 96, 920);
    int fit = std::max(std::min(heightFit, widthFit), 72);
    int dpi = std::min(screenDpi, fit);
    if (screenDpi <= 96) return dpi;
    // Enlarged, the window must still get its whole design width, or the lists
    // scroll sideways and the hints are cut; truncated, so it is never wider
    // than the work area. A screen too narrow for that keeps 96 DPI's sizes.
    return std::min(dpi, std::max(workWidth * 96 / DesignWidth, 96));
}

WindowPlacement MainWindowPlacement(int dpi, const RECT& workArea) {
    WindowPlacement placement{};
    placement.width =
        std::min(MulDiv(DesignWidth, dpi, 96), static_cast<int>(workArea.right - workArea.left));
    placement.height =
        std::min(MulDiv(816, dpi, 96), static_cast<int>(workArea.bottom - workArea.top));
    placement.x = (workArea.left + workArea.right - placement.width) / 2;
    placement.y = (workArea.top + workArea.bottom - placement.height) / 2;
    return placement;
}
