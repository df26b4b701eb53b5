#include "ui/dpi.h"

#include <algorithm>

int EffectiveDpiFor(int screenDpi, int workWidth, int workHeight) {
    int heightFit = MulDiv(workHeight, 96, 638);
    int widthFit = MulDiv(workWidth, 96, 920);
    int fit = std::max(std::min(heightFit, widthFit), 72);
    return std::min(screenDpi, fit);
}

WindowPlacement MainWindowPlacement(int dpi, const RECT& workArea) {
    WindowPlacement placement{};
    placement.width =
        std::min(MulDiv(1120, dpi, 96), static_cast<int>(workArea.right - workArea.left));
    placement.height =
        std::min(MulDiv(816, dpi, 96), static_cast<int>(workArea.bottom - workArea.top));
    placement.x = (workArea.left + workArea.right - placement.width) / 2;
    placement.y = (workArea.top + workArea.bottom - placement.height) / 2;
    return placement;
}
