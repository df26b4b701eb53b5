#pragma once
// The start-up arithmetic of the interface scale and the main window's
// outer rectangle, kept free of window-system state so it can be tested.
#include <windows.h>

// The DPI all sizes are scaled with: the screen DPI, lowered when the work
// area cannot hold the 920 x 638 design size at that DPI, never below 72.
// Above 96 DPI it is also lowered until the window's whole 1120-unit width
// fits, though not below 96 for that.
int EffectiveDpiFor(int screenDpi, int workWidth, int workHeight);

struct WindowPlacement {
    int x, y, width, height;
};

// The 1120 x 816 outer window at the given DPI, clipped to the work area and
// centred in it.
WindowPlacement MainWindowPlacement(int dpi, const RECT& workArea);
