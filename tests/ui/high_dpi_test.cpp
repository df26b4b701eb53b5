// The window at the DPI the start-up rule chooses on common screens, with the
// fonts the prefix has: no list scrolls sideways and no text that has room
// is cut.
#include <windowsx.h>

#include <string>

#include "main_window_fixture.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/dpi.h"
#include "ui/painting.h"
#include "ui/window_helpers.h"

using namespace ui_test;

namespace {

// Opens the three tools in three languages at the DPI and window size computed for a set of
// screens, then compares text widths, measured with the window's own fonts, with the column widths
// and the room the hints have. The DPI goes into the shared Program() before a window is opened,
// and DpiScope puts it back once the window is closed. The measuring helpers work on the window
// now shown, so one has to be open when they are called.
struct Screen {
    const char* name;
    int dpi, workWidth, workHeight;
};

// googletest finds this overload by argument-dependent lookup and prints the screen's name in
// place of the struct's bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

int TextWidth(HFONT font, const std::u16string& text) {
    HDC dc = GetDC(MainHandle());
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, Wide(text), static_cast<int>(text.size()), &size);
    // The earlier font goes back before the DC is released, so the window's font is not left
    // selected in it.
    SelectObject(dc, previous);
    ReleaseDC(MainHandle(), dc);
    return size.cx;
}

// The header draws its text inside a margin of three edges at either side.
void ExpectListFits(int id) {
    HWND list = Shown().Control(id);
    EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL) << "list " << id;
    const std::vector<std::u16string> headers = ListColumns(id);
    // Three edges at both sides make six: with an edge of 2 pixels a column needs its header's
    // text width plus 12.
    const int margin = 6 * GetSystemMetrics(SM_CXEDGE);
    for (int i = 0; i < static_cast<int>(headers.size()); ++i) {
        EXPECT_LE(TextWidth(Shown().strongFont, headers[i]) + margin,
                  ListView_GetColumnWidth(list, i))
            << "header \"" << std::string(headers[i].begin(), headers[i].end()) << "\"";
    }
}

// Restores the 96 DPI the other tests' figures are given in.
struct DpiScope {
    explicit DpiScope(int dpi) { Program().effectiveDpi = dpi; }
    // The window is closed first, so it is gone by the time the DPI changes back.
    ~DpiScope() {
        CloseMainWindow();
        Program().effectiveDpi = 96;
    }
};

class CommonScreens : public MainWindowTest, public testing::WithParamInterface<Screen> {};

TEST_P(CommonScreens, ShowEveryListAndHintWhole) {
    const Screen& screen = GetParam();
    const int dpi = EffectiveDpiFor(screen.dpi, screen.workWidth, screen.workHeight);
    const WindowPlacement place =
        MainWindowPlacement(dpi, RECT{0, 0, screen.workWidth, screen.workHeight});
    // Has to stand before OpenMainWindow, and outlives the loops because its destructor closes the
    // last window.
    DpiScope scope(dpi);
    for (ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        for (Language language : {Language::Russian, Language::Kazakh, Language::English}) {
            SCOPED_TRACE(testing::Message() << "tool " << static_cast<int>(tool) << ", language "
                                            << static_cast<int>(language) << ", " << dpi << " dpi");
            OpenMainWindow(tool, language);
            RECT frame{};
            // An empty rectangle grows to the frame alone, with left and top negative. If left is
            // -8 and right is 8, 16 pixels come off the placement's outer width to give the client
            // width.
            AdjustWindowRectEx(&frame, GetWindowLongW(MainHandle(), GWL_STYLE), FALSE,
                               GetWindowLongW(MainHandle(), GWL_EXSTYLE));
            SetClientSize(place.width - (frame.right - frame.left),
                          place.height - (frame.bottom - frame.top));
            ExpectListFits(InputList);
            ExpectListFits(ReportList);
            if (tool == ToolKind::Payments) {
                // Puts the other table into the input list, so its columns are measured as well.
                SendMessageW(MainHandle(), WM_COMMAND, CommandShowSecondary, 0);
                PumpMessages();
                ExpectListFits(InputList);
            }
            const int W = Shown().layoutWidth;
            // The layout width is in 96-DPI units and Scale turns the room into pixels: at a width
            // of 1000 the hint has 740 units.
            EXPECT_LE(TextWidth(Shown().smallFont, toolHint(tool, ShownSession().language())),
                      Shown().Scale(W - 260));
            EXPECT_LE(
                TextWidth(Shown().smallFont, text(ShownSession().language(), TextId::TableHint)),
                Shown().Scale(W / 2 - 121));
            if (tool == ToolKind::Plan) {
                // The legend's text depends on the palette, so it is measured with both. At a
                // width of 1000 its room is 1000 - 333 - 44 = 623 units.
                for (const Palette& palette : {FixedPalette(), HighContrastPalette(GetSysColor)}) {
                    EXPECT_LE(TextWidth(Shown().smallFont,
                                        TimelineLegend(ShownSession().language(), palette)),
                              Shown().Scale(W - W / 3 - 44));
                }
            }
        }
    }
}

// Work areas leave 40 pixels to a task bar.
INSTANTIATE_TEST_SUITE_P(Fit, CommonScreens,
                         testing::Values(Screen{"At100PercentOn1366x768", 96, 1366, 728},
                                         Screen{"At125PercentOn1920x1080", 120, 1920, 1040},
                                         Screen{"At150PercentOn1920x1080", 144, 1920, 1040},
                                         Screen{"At150PercentOn1280x1024", 144, 1280, 984},
                                         Screen{"At200PercentOn1280x1024", 192, 1280, 984},
                                         Screen{"At150PercentOn2560x1440", 144, 2560, 1400}));

}  // namespace
