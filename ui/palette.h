#pragma once
// The colours the window paints with, by what they paint. The window's own
// palette is fixed; in high contrast every colour is one of the system's, so
// the user's scheme decides.
#include <windows.h>

#include <functional>

#include "document/window_colors.h"

struct Palette {
    Rgb background;  // behind the cards, captions and lists
    Rgb band, bandTitle, headerHint, statusText, unsavedStatus, statusHint;
    Rgb strip, rule;
    Rgb cardFill, firstCardBar, cardBar, cardLabel, cardValue;
    Rgb caption, legend;
    Rgb buttonFill, buttonText, buttonBorder, deleteText, pressedFill, pressedText;
    Rgb accentFill, accentText, pressedAccentFill;
    Rgb disabledFill, disabledText, disabledBorder;
    Rgb rowText, evenRow, oddRow;
    Rgb timelineTrack, criticalBar, slackBar;
    // In high contrast a bar with slack is an outline, a critical one filled,
    // so the two differ by more than colour.
    bool outlinedSlackBars = false;
    bool operator==(const Palette&) const = default;
};

Palette FixedPalette();
// The palette of the system colours systemColor gives by COLOR_ index.
Palette HighContrastPalette(const std::function<COLORREF(int)>& systemColor);
// The palette the system asks for now (SPI_GETHIGHCONTRAST).
Palette CurrentPalette();
