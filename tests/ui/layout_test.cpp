// Where Layout puts the controls at known client sizes, at 96 DPI. The null
// driver's screen is 1024 pixels wide, so the client is at most 1000 wide.
#include <functional>
#include <string>

#include "main_window_fixture.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

using namespace ui_test;

namespace {

// Checks the window's layout in two ways. The first tests set a client size and compare control
// rectangles, column widths and the minimum window size with literal figures. The later ones
// change the session's document or view until the input list needs a vertical scrollbar, then
// check that the columns still fit beside it and that the selected row is in sight. Both work on
// the one window the fixture closes after each test, so OpenMainWindow has to come before the
// helpers.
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

// Height lost by the client is split evenly: from 680 to 600 both lists lose 40 and the report
// moves up 40, from 471 to 431. At 480 another 60 each would leave 48 and 64, so the floor decides
// both heights, while the report still moves up by 60 to 371.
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
        EXPECT_EQ(Shown().layoutWidth, 1000);
        EXPECT_EQ(Shown().layoutHeight, c.clientHeight);
        EXPECT_EQ(Shown().reportTop, c.reportTop);
        ExpectRect(InputList, c.input);
        ExpectRect(ReportList, c.report);
    }
}

// The file buttons run from the left margin of 20 with gaps of 8, such as 121 to 129. Export,
// Delete and the language box end at 980, which is 20 short of the client's right edge.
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
    // The two view buttons stand closer together than the file buttons, 4 units apart from 190 to
    // 194.
    ExpectRect(CommandShowPrimary, {20, 240, 190, 273});
    ExpectRect(CommandShowSecondary, {194, 240, 369, 273});
}

TEST_F(MainWindowTest, ColumnsShareTheWidthAndNeverShrinkBelowTheirWeights) {
    OpenMainWindow(ToolKind::Stock);
    HWND list = Shown().Control(InputList);
    const int weights[] = {202, 121, 137, 142, 152, 147};

    SetClientSize(1000, 680);
    RECT client{};
    GetClientRect(list, &client);
    // Four pixels of the client width are kept out of the shares; ExpectColumnsFit allows for the
    // same 4, scaled.
    int available = client.right - 4;
    for (int i = 0; i < 6; ++i) {
        // The weights add up to 901. Multiplying before the integer division matters: with 956
        // available the first column gets 956 * 202 / 901 = 214, the fraction dropped.
        EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, i, 0), available * weights[i] / 901);
    }

    // With margins of 20 at both sides the list is 840 wide at most, so shares would fall below
    // the weights and the columns keep the weights as their pixel widths.
    SetClientSize(880, 680);  // narrower than the 901 units the columns weigh
    for (int i = 0; i < 6; ++i) EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, i, 0), weights[i]);
}

TEST_F(MainWindowTest, MinimumWindowSize) {
    OpenMainWindow(ToolKind::Plan);
    // Zeroed, so the figures found below were written while the message was handled. They are the
    // outer size of the window, frame included.
    MINMAXINFO info{};
    SendMessageW(MainHandle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 910);
    EXPECT_EQ(info.ptMinTrackSize.y, 624);
}

// Documents whose rows need the lists' vertical scrollbars.
std::string StockFile(int products) {
    // One line stands ahead of the products, and each product then has six tab-separated fields.
    // The numbered names P1, P2 and so on keep the rows distinct.
    std::string text = "3\n";
    for (int i = 1; i <= products; ++i) text += "P" + std::to_string(i) + "\t1\t1\t1\t1\t1\n";
    return text;
}

std::string PlanFile(int tasks) {
    std::string text;
    // Each task names the one before it, which makes a single chain: PlanFile(3) gives T1 with
    // "-", T2 with T1 and T3 with T2.
    for (int i = 1; i <= tasks; ++i) {
        text += "T" + std::to_string(i) + "\tTask\t1\t" +
                (i == 1 ? std::string("-") : "T" + std::to_string(i - 1)) + "\n";
    }
    return text;
}

// Fills the table in view with as many rows as the input list shows without
// scrolling, then adds the one row more that needs the scrollbar and selects it.
void AddTheRowThatNeedsTheScrollbar() {
    HWND input = Shown().Control(InputList);
    // Counts the rows that fit wholly in view, so the result follows the list's present height and
    // the loop below needs no fixed number.
    const int fit = static_cast<int>(SendMessageW(input, LVM_GETCOUNTPERPAGE, 0, 0));
    Document copy = ShownSession().document();
    // A reference into the copy, so the edits below leave the session's document alone until
    // commit.
    Table& table = ShownSession().view() == 0 ? copy.primary : copy.secondary;
    // Copied by value because clear() destroys the original row. The table must have at least one
    // row here.
    const Row model = table.front();
    table.clear();
    auto add = [&] {
        table.push_back(model);
        // Runs after the push, so the suffix is the new row's own number, counted from 1, and the
        // first cells stay distinct.
        table.back().front() += std::to_string(table.size());
    };
    while (static_cast<int>(table.size()) < fit) add();
    // Passes the copy without moving it, because table still refers into it and gets one more row
    // below. The last row, fit - 1, is selected.
    ShownSession().commit(copy, fit - 1);
    // Proves that the next row alone brings the scrollbar. A failure leaves this helper, but the
    // calling test goes on.
    ASSERT_FALSE(GetWindowLongW(input, GWL_STYLE) & WS_VSCROLL);
    add();
    // The table now has fit + 1 rows, so index fit is the new last one. The copy is not used again
    // and can be moved.
    ShownSession().commit(std::move(copy), fit);
}

// Leaves the payments view and returns to it; the case that uses this then expects the first row
// to be selected, not the last.
void ShowPaymentsAgain() {
    SendMessageW(MainHandle(), WM_COMMAND, CommandShowPrimary, 0);
    SendMessageW(MainHandle(), WM_COMMAND, CommandShowSecondary, 0);
}

struct ScrollCase {
    const char* name;
    ToolKind tool;
    // Runs once the window is open, since it acts on the shown session and list.
    std::function<void()> change;
    bool selectsTheLastRow;  // else the first
};

// The columns fill the client area exactly, up to the pixels the truncating
// shares lose, and the list has no horizontal scrollbar.
void ExpectColumnsFit(int id) {
    SCOPED_TRACE(id);
    HWND list = Shown().Control(id);
    EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL);
    RECT client{};
    GetClientRect(list, &client);
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    int sum = 0;
    for (int i = 0; i < columns; ++i) {
        sum += static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, i, 0));
    }
    const int available = client.right - Shown().Scale(4);
    EXPECT_LE(sum, available);
    // Each share loses less than one pixel to truncation, so the sum stays above the available
    // width less the column count. With 6 columns and 956 pixels, sums from 951 to 956 pass.
    EXPECT_GT(sum, available - columns);
}

// Names the case in failure output, as a std::function member has no readable form of its own.
void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }

class ScrollingLists : public MainWindowTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollingLists, FitTheirColumnsAndShowTheSelectedRow) {
    const ScrollCase& c = GetParam();
    OpenMainWindow(c.tool, Language::English);
    c.change();
    PumpMessages();
    HWND input = Shown().Control(InputList);
    // Makes sure the change did bring the scrollbar; without it the checks below would not test
    // the narrower client area.
    EXPECT_TRUE(GetWindowLongW(input, GWL_STYLE) & WS_VSCROLL);
    ExpectColumnsFit(InputList);
    ExpectColumnsFit(ReportList);

    const int selected = c.selectsTheLastRow ? ListRowCount(InputList) - 1 : 0;
    ASSERT_EQ(Shown().selectedRow(), selected);
    RECT row{};
    // LVM_GETITEMRECT reads from left which part of the item is wanted, then overwrites the
    // rectangle with client coordinates.
    row.left = LVIR_BOUNDS;
    SendMessageW(input, LVM_GETITEMRECT, selected, reinterpret_cast<LPARAM>(&row));
    RECT header{}, client{};
    GetWindowRect(reinterpret_cast<HWND>(SendMessageW(input, LVM_GETHEADER, 0, 0)), &header);
    GetClientRect(input, &client);
    // The header covers the top of the list's client area, so a row that starts above the header's
    // height would be partly hidden. Only the height is taken from the screen rectangle.
    EXPECT_GE(row.top, header.bottom - header.top);
    EXPECT_LE(row.bottom, client.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Refreshes, ScrollingLists,
    testing::Values(ScrollCase{"TenProducts", ToolKind::Stock,
                               [] { ShownSession().load(StockFile(10), u"", false); }, false},
                    ScrollCase{"FiveHundredProducts", ToolKind::Stock,
                               [] { ShownSession().load(StockFile(500), u"", false); }, false},
                    ScrollCase{"HundredTasks", ToolKind::Plan,
                               [] { ShownSession().load(PlanFile(100), u"", false); }, false},
                    ScrollCase{"NewProduct", ToolKind::Stock, AddTheRowThatNeedsTheScrollbar, true},
                    ScrollCase{"NewPayment", ToolKind::Payments,
                               [] {
                                   // Switches the view first, because the helper fills whichever
                                   // table is in view.
                                   SendMessageW(MainHandle(), WM_COMMAND, CommandShowSecondary, 0);
                                   AddTheRowThatNeedsTheScrollbar();
                               },
                               true},
                    ScrollCase{"BackToThePayments", ToolKind::Payments,
                               [] {
                                   SendMessageW(MainHandle(), WM_COMMAND, CommandShowSecondary, 0);
                                   AddTheRowThatNeedsTheScrollbar();
                                   // Comes last, so the view is switched with the scrollbar
                                   // already needed.
                                   ShowPaymentsAgain();
                               },
                               false}),
    [](const testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

}  // namespace
