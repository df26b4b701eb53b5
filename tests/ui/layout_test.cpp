// Where Layout puts the controls at known client sizes, at 96 DPI. The null
// driver's screen is 1024 pixels wide, so the client is at most 1000 wide.
#include "main_window_fixture.h"

using namespace ui_test;

namespace {

void ExpectRect(int id, RECT expected) {
    RECT actual = ControlRect(id);
    EXPECT_EQ(actual.left, expected.left) << "control " << id;
    EXPECT_EQ(actual.top, expected.top) << "control " << id;
    EXPECT_EQ(actual.right, expected.right) << "control " << id;
    EXPECT_EQ(actual.bottom, expected.bottom) << "control " << id;
}

struct ListCase {
    int clientHeight;
    int reportTop;
    RECT input, report;
};

TEST_F(MainWindowTest, ListsShareTheHeightBetweenCaptions) {
    const ListCase cases[] = {
        {680, 471, {20, 282, 980, 430}, {20, 471, 980, 635}},
        {600, 431, {20, 282, 980, 390}, {20, 431, 980, 555}},
        // Both lists at their floor of 72; the input list reaches into the
        // report caption's area.
        {480, 371, {20, 282, 980, 354}, {20, 371, 980, 443}},
    };
    OpenMainWindow(ToolKind::Stock);
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.clientHeight);
        SetClientSize(1000, c.clientHeight);
        EXPECT_EQ(LayoutWidth, 1000);
        EXPECT_EQ(LayoutHeight, c.clientHeight);
        EXPECT_EQ(ReportTop, c.reportTop);
        ExpectRect(InputList, c.input);
        ExpectRect(ReportList, c.report);
    }
}

TEST_F(MainWindowTest, ButtonsKeepTheirPlacesFromBothEdges) {
    OpenMainWindow(ToolKind::Stock);
    SetClientSize(1000, 680);
    ExpectRect(CommandNew, {20, 97, 121, 130});
    ExpectRect(CommandOpen, {129, 97, 270, 130});
    ExpectRect(CommandSave, {278, 97, 435, 130});
    ExpectRect(CommandExample, {443, 97, 543, 130});
    ExpectRect(CommandExport, {808, 97, 980, 130});
    ExpectRect(CommandAddRow, {592, 240, 726, 273});
    ExpectRect(CommandEditRow, {734, 240, 854, 273});
    ExpectRect(CommandDeleteRow, {862, 240, 980, 273});
    ExpectRect(CommandSafetyDays, {244, 240, 450, 273});
    RECT box = ControlRect(LanguageBox);
    EXPECT_EQ(box.left, 841);
    EXPECT_EQ(box.top, 27);
    EXPECT_EQ(box.right, 980);

    OpenMainWindow(ToolKind::Payments);
    SetClientSize(1000, 680);
    ExpectRect(CommandShowPrimary, {20, 240, 190, 273});
    ExpectRect(CommandShowSecondary, {194, 240, 369, 273});
}

TEST_F(MainWindowTest, ColumnsShareTheWidthAndNeverShrinkBelowTheirWeights) {
    OpenMainWindow(ToolKind::Stock);
    HWND list = ControlById(InputList);
    const int weights[] = {202, 121, 137, 142, 152, 147};

    SetClientSize(1000, 680);
    RECT client{};
    GetClientRect(list, &client);
    int available = client.right - 4;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, i, 0), available * weights[i] / 901);
    }

    SetClientSize(880, 680);  // narrower than the 901 units the columns weigh
    for (int i = 0; i < 6; ++i) EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, i, 0), weights[i]);
}

TEST_F(MainWindowTest, MinimumWindowSize) {
    OpenMainWindow(ToolKind::Plan);
    MINMAXINFO info{};
    SendMessageW(MainWindow, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 910);
    EXPECT_EQ(info.ptMinTrackSize.y, 624);
}

}  // namespace
