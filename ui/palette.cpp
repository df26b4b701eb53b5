/*
 * Builds the window's palette in one of two ways and chooses between them. CurrentPalette asks the
 * system whether high contrast is on, then returns either the fixed colours or a mapping of system
 * colours. Both builders start from an empty Palette and assign its colours one by one, so a new
 * colour field has to be set in both.
 */
#include "ui/palette.h"

// Leaves outlinedSlackBars at its default of false, since here the two bars differ by colour.
Palette FixedPalette() {
    using namespace Colors;
    Palette p;
    p.background = background;
    p.band = darkGreen;
    p.bandTitle = white;
    p.headerHint = headerHint;
    p.statusText = white;
    p.unsavedStatus = unsavedStatus;
    p.statusHint = statusHint;
    p.strip = white;
    p.rule = rule;
    p.cardFill = cardFill;
    p.firstCardBar = accent;
    p.cardBar = softAccent;
    p.cardLabel = muted;
    p.cardValue = darkGreen;
    p.caption = ink;
    p.legend = muted;
    p.buttonFill = white;
    p.buttonText = ink;
    p.buttonBorder = buttonBorder;
    p.deleteText = deleteText;
    p.pressedFill = cardFill;
    p.pressedText = ink;
    p.accentFill = accent;
    p.accentText = white;
    p.pressedAccentFill = darkGreen;
    p.disabledFill = disabledFill;
    p.disabledText = disabledText;
    p.disabledBorder = rule;
    p.rowText = ink;
    p.evenRow = white;
    p.oddRow = oddRow;
    p.timelineTrack = timelineTrack;
    p.criticalBar = accent;
    p.slackBar = gold;
    return p;
}

// The colours come through a function, so the mapping can be run on other values than the live
// system's. CurrentPalette passes GetSysColor.
Palette HighContrastPalette(const std::function<COLORREF(int)>& systemColor) {
    auto color = [&](int index) {
        // A COLORREF keeps red in its lowest byte, so 0x00FF8000 becomes red 0, green 128, blue
        // 255.
        const COLORREF value = systemColor(index);
        return Rgb{GetRValue(value), GetGValue(value), GetBValue(value)};
    };
    // Colours are read in pairs of a background and the text meant for it. Mixing the pairs could
    // give unreadable text in some schemes.
    const Rgb window = color(COLOR_WINDOW), text = color(COLOR_WINDOWTEXT);
    const Rgb face = color(COLOR_BTNFACE), faceText = color(COLOR_BTNTEXT);
    const Rgb highlight = color(COLOR_HIGHLIGHT), highlightText = color(COLOR_HIGHLIGHTTEXT);
    const Rgb gray = color(COLOR_GRAYTEXT);
    Palette p;
    p.background = window;
    p.band = face;
    p.bandTitle = p.headerHint = p.statusText = p.statusHint = faceText;
    p.unsavedStatus = color(COLOR_HOTLIGHT);
    p.strip = face;
    p.rule = faceText;
    p.cardFill = window;
    p.firstCardBar = highlight;
    p.cardBar = text;
    p.cardLabel = p.cardValue = p.caption = p.legend = text;
    p.buttonFill = face;
    p.buttonText = p.buttonBorder = p.deleteText = faceText;
    p.pressedFill = highlight;
    p.pressedText = highlightText;
    p.accentFill = highlight;
    p.accentText = highlightText;
    p.pressedAccentFill = faceText;
    p.disabledFill = face;
    p.disabledText = p.disabledBorder = gray;
    p.rowText = text;
    // Rows are not striped here, because a second shade would need a colour outside the scheme.
    p.evenRow = p.oddRow = window;
    p.timelineTrack = window;
    p.criticalBar = highlight;
    p.slackBar = text;
    p.outlinedSlackBars = true;
    return p;
}

Palette CurrentPalette() {
    HIGHCONTRASTW contrast{};
    // The call needs the structure's size set beforehand.
    contrast.cbSize = sizeof contrast;
    // The flags are read only if the call succeeded; a failure gives the fixed palette.
    const bool high = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
                      (contrast.dwFlags & HCF_HIGHCONTRASTON);
    return high ? HighContrastPalette(GetSysColor) : FixedPalette();
}
