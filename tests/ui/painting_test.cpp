// Colours of a capture of the real window at known points (96 DPI, client
// 1000 x 680).
#include "main_window_fixture.h"
#include "ui/colors.h"
#include "ui/palette.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

using namespace ui_test;

namespace {

constexpr int Width = 1000, Height = 680;

HWND OpenAtKnownSize(ToolKind tool, Language language = Language::Russian) {
    HWND window = OpenMainWindow(tool, language);
    SetClientSize(Width, Height);
    return window;
}

// Whether any pixel of the rectangle (96-DPI units) has exactly that colour.
bool AnyPixel(const Capture& capture, RECT area, COLORREF color) {
    for (int y = Shown().Scale(area.top); y < Shown().Scale(area.bottom); ++y) {
        for (int x = Shown().Scale(area.left); x < Shown().Scale(area.right); ++x) {
            if (capture.AtPixel(x, y) == color) return true;
        }
    }
    return false;
}

TEST_F(MainWindowTest, BandsAndCardsOfTheStockWindow) {
    OpenAtKnownSize(ToolKind::Stock);
    Capture capture;
    ASSERT_EQ(capture.width(), Width);
    EXPECT_EQ(capture.At(10, 80), ColorRef(Colors::darkGreen));  // header band, left of the icon
    EXPECT_EQ(capture.At(990, 5), ColorRef(Colors::darkGreen));  // header band, right
    EXPECT_EQ(capture.At(700, 110), ColorRef(Colors::white));    // tool strip between the buttons
    EXPECT_EQ(capture.At(700, 141), ColorRef(Colors::rule));
    EXPECT_EQ(capture.At(700, 145), ColorRef(Colors::background));
    // Three cards in slots of (1000 - 32) / 3 = 322 units, each 8 units apart.
    EXPECT_EQ(capture.At(21, 200), ColorRef(Colors::accent));
    EXPECT_EQ(capture.At(30, 158), ColorRef(Colors::cardFill));
    EXPECT_EQ(capture.At(20 + 322 - 9, 226), ColorRef(Colors::cardFill));
    EXPECT_EQ(capture.At(20 + 322 - 7, 200), ColorRef(Colors::background));  // the gap
    EXPECT_EQ(capture.At(343, 200), ColorRef(Colors::softAccent));
    EXPECT_EQ(capture.At(666, 200), ColorRef(Colors::softAccent));
    EXPECT_EQ(capture.At(20 + 968 - 9, 200), ColorRef(Colors::cardFill));
    EXPECT_EQ(capture.At(700, 229), ColorRef(Colors::background));
    EXPECT_EQ(capture.At(10, Height - 2), ColorRef(Colors::darkGreen));  // status band
    EXPECT_EQ(capture.At(10, Height - 36), ColorRef(Colors::background));
    // The header's title and the card values are drawn in their colours.
    EXPECT_TRUE(AnyPixel(capture, {84, 9, 500, 47}, ColorRef(Colors::white)));
    EXPECT_TRUE(AnyPixel(capture, {54, 181, 300, 220}, ColorRef(Colors::darkGreen)));
}

TEST_F(MainWindowTest, ButtonsAreDrawnByRole) {
    OpenAtKnownSize(ToolKind::Stock);
    Capture normal;
    EXPECT_EQ(normal.At(20, 97), ColorRef(Colors::buttonBorder));  // New
    EXPECT_EQ(normal.At(22, 99), ColorRef(Colors::white));
    EXPECT_EQ(normal.At(809, 98), ColorRef(Colors::accent));   // Export
    EXPECT_EQ(normal.At(593, 241), ColorRef(Colors::accent));  // Add
    EXPECT_TRUE(AnyPixel(normal, {862, 240, 980, 273}, ColorRef(Colors::deleteText)));

    ShownSession().load("", u"", false);  // Save, Export, Edit and Delete disabled
    Capture empty;
    EXPECT_EQ(empty.At(278, 97), ColorRef(Colors::rule));
    EXPECT_EQ(empty.At(280, 99), ColorRef(Colors::disabledFill));
    EXPECT_EQ(empty.At(809, 98), ColorRef(Colors::disabledFill));
    EXPECT_TRUE(AnyPixel(empty, {278, 97, 435, 130}, ColorRef(Colors::disabledText)));
}

TEST_F(MainWindowTest, StatusTextTurnsAmberWhileUnsaved) {
    OpenAtKnownSize(ToolKind::Stock);
    const RECT status{20, Height - 34, Width / 2 + 100, Height};
    Capture clean;
    EXPECT_TRUE(AnyPixel(clean, status, ColorRef(Colors::white)));
    EXPECT_FALSE(AnyPixel(clean, status, ColorRef(Colors::unsavedStatus)));
    EXPECT_TRUE(AnyPixel(clean, {Width / 2 + 100, Height - 34, Width - 21, Height},
                         ColorRef(Colors::statusHint)));

    ShownSession().commit(ShownSession().document(), 0);
    Capture dirty;
    EXPECT_TRUE(AnyPixel(dirty, status, ColorRef(Colors::unsavedStatus)));
    EXPECT_FALSE(AnyPixel(dirty, status, ColorRef(Colors::white)));
}

TEST_F(MainWindowTest, ListRowsAreStriped) {
    OpenAtKnownSize(ToolKind::Stock);
    Capture capture;
    HWND list = Shown().Control(InputList);
    for (int row : {1, 2}) {
        RECT cell{};
        cell.top = 1;
        cell.left = LVIR_BOUNDS;
        SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
        MapWindowPoints(list, MainHandle(), reinterpret_cast<POINT*>(&cell), 2);
        EXPECT_EQ(capture.AtPixel(cell.right - 3, (cell.top + cell.bottom) / 2),
                  row % 2 ? ColorRef(Colors::oddRow) : ColorRef(Colors::white))
            << "row " << row;
    }
}

// The plan sample: A days 1-2, B 3-6, C 3-5 with slack, D 7-11, E 12; 12 days.
// The timeline track of a plan report row, in client pixels.
RECT Track(int row) {
    HWND list = Shown().Control(ReportList);
    RECT cell{};
    cell.top = 5;
    cell.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    MapWindowPoints(list, MainHandle(), reinterpret_cast<POINT*>(&cell), 2);
    return RECT{cell.left + 7, cell.top + 8, cell.right - 7, cell.bottom - 8};
}

TEST_F(MainWindowTest, PlanTimelineBarsAreGreenWhenCriticalElseGold) {
    OpenAtKnownSize(ToolKind::Plan);
    Capture capture;
    auto track = Track;
    RECT a = track(0);
    int span = a.right - a.left;
    int middle = (a.top + a.bottom) / 2;
    EXPECT_EQ(capture.AtPixel(a.left + 1, middle), ColorRef(Colors::accent));
    EXPECT_EQ(capture.AtPixel(a.left + MulDiv(2, span, 12) + 1, middle),
              ColorRef(Colors::timelineTrack));
    EXPECT_EQ(capture.AtPixel(a.left + 1, a.top - 2), ColorRef(Colors::white));  // row 0 background

    RECT c = track(2);
    EXPECT_EQ(capture.AtPixel(c.left + MulDiv(2, span, 12) + 1, middle + (c.top - a.top)),
              ColorRef(Colors::gold));
    EXPECT_EQ(capture.AtPixel(c.left + 1, middle + (c.top - a.top)),
              ColorRef(Colors::timelineTrack));

    RECT e = track(4);
    EXPECT_EQ(capture.AtPixel(e.right - 2, (e.top + e.bottom) / 2), ColorRef(Colors::accent));
    RECT b = track(1);
    EXPECT_EQ(capture.AtPixel(b.left + 1, b.top - 2), ColorRef(Colors::oddRow));
}

TEST_F(MainWindowTest, PaymentsHasFourCardsAndAnAccentViewButton) {
    OpenAtKnownSize(ToolKind::Payments);
    Capture primary;
    // Four cards in slots of (1000 - 32) / 4 = 242 units.
    EXPECT_EQ(primary.At(20 + 242 * 3 + 1, 200), ColorRef(Colors::softAccent));
    EXPECT_EQ(primary.At(21, 241), ColorRef(Colors::accent));  // invoices button, in view
    EXPECT_EQ(primary.At(196, 242), ColorRef(Colors::white));  // payments button

    ShownSession().showView(1);
    Refresh(Shown(), 0);
    Capture secondary;
    EXPECT_EQ(secondary.At(21, 241), ColorRef(Colors::white));
    EXPECT_EQ(secondary.At(196, 242), ColorRef(Colors::accent));
}

// A scheme in which every system colour differs, so each painted role shows
// which one it took.
COLORREF DistinctSystemColor(int index) { return RGB(index * 9, 0x40 + index, 250 - index * 7); }

// What a high-contrast user sees: Wine cannot switch it on, so the palette is
// given to the window as the system would have it chosen.
void UseHighContrast() {
    Shown().palette = HighContrastPalette(DistinctSystemColor);
    RedrawWindow(MainHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

COLORREF System(int index) { return DistinctSystemColor(index); }

TEST_F(MainWindowTest, HighContrastPaintsEveryRoleInASystemColour) {
    OpenAtKnownSize(ToolKind::Stock);
    UseHighContrast();
    Capture capture;
    EXPECT_EQ(capture.At(10, 80), System(COLOR_BTNFACE));    // header band
    EXPECT_EQ(capture.At(700, 110), System(COLOR_BTNFACE));  // tool strip
    EXPECT_EQ(capture.At(700, 141), System(COLOR_BTNTEXT));  // its rule
    EXPECT_EQ(capture.At(700, 145), System(COLOR_WINDOW));
    EXPECT_EQ(capture.At(21, 200), System(COLOR_HIGHLIGHT));  // first card's bar
    EXPECT_EQ(capture.At(30, 158), System(COLOR_WINDOW));     // card
    EXPECT_EQ(capture.At(343, 200), System(COLOR_WINDOWTEXT));
    EXPECT_EQ(capture.At(10, Height - 2), System(COLOR_BTNFACE));  // status band
    EXPECT_TRUE(AnyPixel(capture, {84, 9, 500, 47}, System(COLOR_BTNTEXT)));
    EXPECT_TRUE(AnyPixel(capture, {54, 181, 300, 220}, System(COLOR_WINDOWTEXT)));
    // Buttons: normal, accent and the delete button's text.
    EXPECT_EQ(capture.At(20, 97), System(COLOR_BTNTEXT));
    EXPECT_EQ(capture.At(22, 99), System(COLOR_BTNFACE));
    EXPECT_EQ(capture.At(809, 98), System(COLOR_HIGHLIGHT));
    EXPECT_TRUE(AnyPixel(capture, {809, 97, 980, 130}, System(COLOR_HIGHLIGHTTEXT)));
    EXPECT_TRUE(AnyPixel(capture, {862, 240, 980, 273}, System(COLOR_BTNTEXT)));
    for (int row : {1, 2}) {  // no stripes
        RECT cell{};
        cell.top = 1;
        cell.left = LVIR_BOUNDS;
        SendMessageW(Shown().Control(InputList), LVM_GETSUBITEMRECT, row,
                     reinterpret_cast<LPARAM>(&cell));
        MapWindowPoints(Shown().Control(InputList), MainHandle(), reinterpret_cast<POINT*>(&cell),
                        2);
        EXPECT_EQ(capture.AtPixel(cell.right - 3, (cell.top + cell.bottom) / 2),
                  System(COLOR_WINDOW));
    }

    ShownSession().load("", u"", false);  // Save, Export, Edit and Delete disabled
    Capture empty;
    EXPECT_EQ(empty.At(278, 97), System(COLOR_GRAYTEXT));
    EXPECT_TRUE(AnyPixel(empty, {278, 97, 435, 130}, System(COLOR_GRAYTEXT)));
}

// Critical bars are filled, those with slack are outlines: they differ by
// more than their colour.
TEST_F(MainWindowTest, HighContrastTellsCriticalBarsBySolidFill) {
    OpenAtKnownSize(ToolKind::Plan);
    UseHighContrast();
    Capture capture;
    RECT a = Track(0);
    const int span = a.right - a.left;
    const int middle = (a.top + a.bottom) / 2;
    EXPECT_EQ(capture.AtPixel(a.left + 1, middle), System(COLOR_HIGHLIGHT));
    EXPECT_EQ(capture.AtPixel(a.left + MulDiv(2, span, 12) + 1, middle), System(COLOR_WINDOW));

    RECT c = Track(2);  // days 3-5 with slack
    const int start = c.left + MulDiv(2, span, 12), end = c.left + MulDiv(5, span, 12);
    const int cMiddle = (c.top + c.bottom) / 2;
    EXPECT_EQ(capture.AtPixel(start, cMiddle), System(COLOR_WINDOWTEXT));    // its left edge
    EXPECT_EQ(capture.AtPixel(end - 1, cMiddle), System(COLOR_WINDOWTEXT));  // its right edge
    EXPECT_EQ(capture.AtPixel(start + 3, c.top), System(COLOR_WINDOWTEXT));  // its top edge
    EXPECT_EQ(capture.AtPixel(start + 3, cMiddle), System(COLOR_WINDOW));    // hollow inside
}

// Without high contrast the window keeps its own colours (the tests above),
// also after the system tells it that settings or colours changed.
TEST_F(MainWindowTest, FixedPaletteStaysWhenTheSystemColoursChange) {
    OpenAtKnownSize(ToolKind::Stock);
    SendMessageW(MainHandle(), WM_SYSCOLORCHANGE, 0, 0);
    SendMessageW(MainHandle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    EXPECT_TRUE(Shown().palette == FixedPalette());
    EXPECT_TRUE(Shown().palette == CurrentPalette());
    Capture capture;
    EXPECT_EQ(capture.At(10, 80), ColorRef(Colors::darkGreen));
}

}  // namespace
