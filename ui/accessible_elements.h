#pragma once
// What the main window paints that assistive tools cannot read from a child
// window: the summary cards, the header's hint and the plan's timeline bars,
// each with its name and where it is.
#include <string>
#include <vector>

#include "ui/main_window.h"

struct AccessibleElement {
    std::u16string name;
    RECT place;            // client pixels
    bool graphic = false;  // a timeline bar, not text
};

std::vector<AccessibleElement> PaintedElements(const MainWindow& window);
