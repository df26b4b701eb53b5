/*
 * Paints one owner-drawn button from the state Windows passes in. ColorsFor chooses fill, text and
 * border from the state, the command and the current view; DrawButton then paints border, face,
 * caption and focus mark in that order, each over the last.
 */
#include "model/document.h"
#include "ui/colors.h"
#include "ui/painting.h"
#include "ui/window_helpers.h"

struct ButtonColors {
    Rgb fill, text, border;
};

namespace {

// The two show buttons work as a switch: view 0 accents the primary one and view 1 the secondary.
bool IsAccentButton(int view, int id) {
    switch (id) {
        case CommandExport:
        case CommandAddRow:
            return true;
        case CommandShowPrimary:
            return view == 0;
        case CommandShowSecondary:
            return view == 1;
        default:
            return false;
    }
}

ButtonColors ColorsFor(int view, int id, UINT state, const Palette& palette) {
    bool accent = IsAccentButton(view, id);
    ButtonColors colors{};
    // Disabled comes first, so a disabled accent button looks like any other disabled one.
    if (state & ODS_DISABLED) {
        colors = {palette.disabledFill, palette.disabledText, palette.disabledBorder};
    } else if (accent) {
        colors = {palette.accentFill, palette.accentText, palette.accentFill};
    } else {
        Rgb text = id == CommandDeleteRow ? palette.deleteText : palette.buttonText;
        colors = {palette.buttonFill, text, palette.buttonBorder};
    }
    // Applied last to override the colours above; an accent button keeps its text colour when
    // pressed.
    if (state & ODS_SELECTED) {
        if (accent) {
            colors.fill = colors.border = palette.pressedAccentFill;
        } else {
            colors.fill = palette.pressedFill;
            colors.text = palette.pressedText;
        }
    }
    return colors;
}

}  // namespace

void DrawButton(const MainWindow& window, const DRAWITEMSTRUCT& item) {
    ButtonColors colors = ColorsFor(window.session.view(), static_cast<int>(item.CtlID),
                                    item.itemState, window.palette);
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    // The whole area gets the border colour, and the smaller fill after it leaves only the edge
    // showing.
    FillColor(dc, rect, colors.border);
    InflateRect(&rect, -1, -1);  // a one-pixel border at every DPI
    FillColor(dc, rect, colors.fill);

    // Holds 160 characters and the closing null; a longer caption is cut.
    wchar_t caption[161] = {};
    GetWindowTextW(item.hwndItem, caption, 161);
    HGDIOBJ previous = SelectObject(dc, window.strongFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorRef(colors.text));
    DrawTextW(dc, caption, -1, &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The device context belongs to the caller, so its font is put back.
    SelectObject(dc, previous);

    if (item.itemState & ODS_FOCUS) {
        InflateRect(&rect, -window.Scale(3), -window.Scale(3));
        DrawFocusRect(dc, &rect);
    }
}
