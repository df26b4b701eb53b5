// What a user finds by looking: the buttons' tooltips with their keys and
// F1's short help, in every language.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "dialog_steps.h"
#include "main_window_fixture.h"
#include "text/tool_profiles.h"

using namespace ui_test;

namespace {

// The tooltip window the main window owns, or NULL.
HWND TipsWindow() {
    // The desktop can hold tooltip windows of other programs too, so each search goes on from the
    // last hit until the owner matches.
    for (HWND window = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); window;
         window = FindWindowExW(nullptr, window, TOOLTIPS_CLASSW, nullptr)) {
        if (GetWindow(window, GW_OWNER) == MainHandle()) return window;
    }
    return nullptr;
}

// Asks the main window for a tip as the tooltip control would, with no mouse hover: the
// notification names the button by its window handle, not by its command id. A reply without text
// reads as an empty string. The text is copied here, because the pointer belongs to whoever
// answered.
std::u16string TipOf(int id) {
    NMTTDISPINFOW request{};
    request.hdr.hwndFrom = TipsWindow();
    request.hdr.idFrom = reinterpret_cast<UINT_PTR>(Shown().Control(id));
    request.hdr.code = TTN_GETDISPINFOW;
    SendMessageW(MainHandle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    return reinterpret_cast<const char16_t*>(request.lpszText ? request.lpszText : L"");
}

TEST_F(MainWindowTest, ButtonTipsNameTheCaptionAndTheKey) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    ASSERT_NE(TipsWindow(), nullptr);
    EXPECT_EQ(SendMessageW(TipsWindow(), TTM_GETTOOLCOUNT, 0, 0), 9);  // every Stock button
    EXPECT_EQ(TipOf(CommandOpen), u"Open TSV  (Ctrl+O)");
    EXPECT_EQ(TipOf(CommandDeleteRow), ControlText(CommandDeleteRow) + u"  (Del)");
    EXPECT_EQ(TipOf(CommandExample), ControlText(CommandExample));  // no key
    // The tip follows the language in force.
    SendMessageW(Shown().Control(LanguageBox), CB_SETCURSEL, 1, 0);
    SendMessageW(MainHandle(), WM_COMMAND, MAKEWPARAM(LanguageBox, CBN_SELCHANGE), 0);
    EXPECT_EQ(TipOf(CommandSave), u"TSV сақтау  (Ctrl+S)");
}

TEST_F(MainWindowTest, F1ShowsTheVersionKeysDataPlaceAndOtherTools) {
    // Stock is left out: it is the tool being run, and the help names the other two.
    const ToolKind others[] = {ToolKind::Payments, ToolKind::Plan};
    for (Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        OpenMainWindow(ToolKind::Stock, language);
        // In place before the key press, because the box blocks until it is answered.
        MessageBoxCatcher boxes;
        SetFocus(Shown().Control(InputList));
        PressKey(VK_F1);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        const CaughtBox& box = boxes.boxes()[0];
        EXPECT_EQ(box.caption, ShownSession().profile().windowTitle);
        EXPECT_NE(box.text.find(u"1.0.0"), std::u16string::npos);
        EXPECT_NE(box.text.find(u"Ctrl+O\t" + Text(TextId::Open)), std::u16string::npos);
        EXPECT_NE(box.text.find(u"Ctrl+Shift+C\t" + Text(TextId::MenuCopyTable)),
                  std::u16string::npos);
        EXPECT_NE(box.text.find(Text(TextId::Local)), std::u16string::npos);
        for (ToolKind other : others) {
            EXPECT_NE(box.text.find(profileFor(other, language).windowTitle), std::u16string::npos);
        }
        // Rules out the running tool's title followed by a comma; the bare title may still occur
        // in the text.
        EXPECT_EQ(box.text.find(ShownSession().profile().windowTitle + u","), std::u16string::npos);
    }
}

// After an Add below the report's fold, its result is shown too.
TEST_F(MainWindowTest, TheNewRowsResultComesIntoViewInTheReport) {
    for (Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        OpenMainWindow(ToolKind::Stock, language);
        Document more = ShownSession().document();
        // A copy, not a reference: push_back below may move the rows.
        const Row first = more.primary.at(0);
        for (int i = 0; i < 40; ++i) {
            Row row = first;
            row[0] = "Product " + std::to_string(i);
            more.primary.push_back(row);
        }
        ShownSession().commit(std::move(more), 0);
        HWND report = Shown().Control(ReportList);
        // The report has to start at its top; without that, a top index above 0 after the Add
        // would prove no scrolling.
        ASSERT_EQ(ListView_GetTopIndex(report), 0);
        const std::u16string caption =
            Joined(Text(TextId::Add), ShownSession().profile().inputColumns[0][0]);
        ASSERT_TRUE(WithDialog(CommandAddRow, caption, [](HWND dialog) {
            SetItemText(dialog, 300, u"Ink");
            for (int field = 1; field < 6; ++field) SetItemText(dialog, 300 + field, u"1");
            SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        }));
        const int added = ListRowCount(ReportList) - 1;
        ASSERT_EQ(ListCell(ReportList, added, 0), u"Ink");
        const int top = ListView_GetTopIndex(report);
        EXPECT_GT(top, 0);
        // GetCountPerPage counts wholly visible rows, and one cut off at the bottom is allowed as
        // well. With 10 per page and the new row at 43, a top of 33 passes (43 < 44), while 32
        // fails (43 < 43).
        EXPECT_LT(added, top + ListView_GetCountPerPage(report) + 1);
    }
}

}  // namespace
