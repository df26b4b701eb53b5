/*
 * Checks the lists' popup menus in two ways: built directly and read without being shown, or
 * opened by a key or a right click and caught on screen. Items are read into plain values, so a
 * whole menu can be compared at once, greyed state included. Opening a menu blocks the call that
 * opened it, so the tests that show one hand over a callback beforehand, which reads the menu and
 * then ends it or picks an item.
 */
#include "ui/context_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clipboard_fixture.h"
#include "dialog_steps.h"
#include "ui/clipboard.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

using namespace ui_test;

namespace {

struct MenuItem {
    std::u16string text;
    bool enabled;
    bool operator==(const MenuItem&) const = default;
};

// Reads by position, which reaches separators too; they come out as an empty text that is not
// enabled. A text longer than 63 characters would be cut to fit the buffer. For a NULL menu the
// count is -1, and the result is empty.
std::vector<MenuItem> ItemsOf(HMENU menu) {
    std::vector<MenuItem> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        items.push_back({reinterpret_cast<const char16_t*>(text), (state & MF_GRAYED) == 0});
    }
    return items;
}

// The menu belongs to no window, so nothing else would free it. Building a new one on each call
// makes its greying follow the state at that moment.
std::vector<MenuItem> MenuOf(int listId) {
    HMENU menu = CreateContextMenu(Shown(), listId);
    std::vector<MenuItem> items = ItemsOf(menu);
    DestroyMenu(menu);
    return items;
}

TEST_F(ClipboardTest, MenuItemsAreGreyedExactlyWhenTheyWouldDoNothing) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    PutOnClipboard(Shown(), u"Rice\t0\t1\t2\t4\t700\r\n");
    // The paste leaves one step to undo and none to redo, and selects the pasted row, so of the
    // commands Redo alone is greyed.
    SendCommand(CommandPaste);
    // Each item has an access key: the first free letter that begins a word.
    EXPECT_EQ(MenuOf(InputList), (std::vector<MenuItem>{{u"&Copy\tCtrl+C", true},
                                                        {u"Copy &table\tCtrl+Shift+C", true},
                                                        {u"&Paste\tCtrl+V", true},
                                                        {u"", false},
                                                        {u"&Add row\tIns", true},
                                                        {u"&Edit\tEnter", true},
                                                        {u"&Delete\tDel", true},
                                                        {u"", false},
                                                        {u"&Undo\tCtrl+Z", true},
                                                        {u"&Redo\tCtrl+Y", false}}));
    EXPECT_EQ(MenuOf(ReportList), (std::vector<MenuItem>{{u"&Copy\tCtrl+C", true},
                                                         {u"Copy &table\tCtrl+Shift+C", true}}));

    ClearClipboard();
    SendCommand(CommandUndo);
    SelectRowOrNone(-1);
    UpdateCommandStates(Shown());
    // Positions count the separators at 3 and 7: 4 is Add, 5 Edit, 6 Delete, 8 Undo and 9 Redo.
    const std::vector<MenuItem> items = MenuOf(InputList);
    EXPECT_EQ(items[2], (MenuItem{u"&Paste\tCtrl+V", false}));
    EXPECT_TRUE(items[4].enabled);
    EXPECT_FALSE(items[5].enabled);
    EXPECT_FALSE(items[6].enabled);
    EXPECT_FALSE(items[8].enabled);
    EXPECT_TRUE(items[9].enabled);

    SendMessageW(Shown().Control(LanguageBox), CB_SETCURSEL, 1, 0);
    SendMessageW(MainHandle(), WM_COMMAND, MAKEWPARAM(LanguageBox, CBN_SELCHANGE), 0);
    SendCommand(CommandNew);
    // No word of "Кестені көшіру" begins with a free letter: its first free one.
    EXPECT_EQ(MenuOf(InputList), (std::vector<MenuItem>{{u"&Көшіру\tCtrl+C", false},
                                                        {u"К&естені көшіру\tCtrl+Shift+C", false},
                                                        {u"&Қою\tCtrl+V", false},
                                                        {u"", false},
                                                        {u"&Жол қосу\tIns", true},
                                                        {u"&Өзгерту\tEnter", false},
                                                        {u"Ж&ою\tDel", false},
                                                        {u"", false},
                                                        {u"&Болдырмау\tCtrl+Z", false},
                                                        {u"Қ&айталау\tCtrl+Y", false}}));
    EXPECT_EQ(MenuOf(ReportList),
              (std::vector<MenuItem>{{u"&Көшіру\tCtrl+C", false},
                                     {u"К&естені көшіру\tCtrl+Shift+C", false}}));
}

// The popup menu of this thread while it is shown, or NULL.
HMENU ShownMenu() {
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (!popup || !IsWindowVisible(popup)) return nullptr;
    return reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
}

struct MenuKey {
    const char* name;
    UINT message;
    UINT key;
    bool shift;
    int listId;
    std::size_t items;  // of the menu shown; 0: none
};

class MenuKeys : public ClipboardTest, public testing::WithParamInterface<MenuKey> {};

TEST_P(MenuKeys, OpenTheMenuOfTheFocusedList) {
    const MenuKey& press = GetParam();
    OpenMainWindow(ToolKind::Stock, Language::English);
    HWND list = Shown().Control(press.listId);
    SetFocus(list);
    // Stays 0 when no menu opens, which is what plain F10 must show.
    std::size_t items = 0;
    PressKey(list, press.message, press.key, false, press.shift, [&] {
        if (HMENU menu = ShownMenu()) {
            items = static_cast<std::size_t>(GetMenuItemCount(menu));
            // Without this the menu would keep its own message loop running and the key press
            // would not return.
            EndMenu();
        }
    });
    EXPECT_EQ(items, press.items);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeys,
    testing::Values(MenuKey{"MenuKey", WM_KEYDOWN, VK_APPS, false, InputList, 10},
                    MenuKey{"ShiftF10", WM_SYSKEYDOWN, VK_F10, true, ReportList, 2},
                    MenuKey{"F10", WM_SYSKEYDOWN, VK_F10, false, ReportList, 0}),
    [](const testing::TestParamInfo<MenuKey>& info) { return std::string(info.param.name); });

TEST_F(ClipboardTest, RightClickMenuRunsTheChosenCommand) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    ClearClipboard();
    HWND input = Shown().Control(InputList);
    RECT row{};
    ListView_GetItemRect(input, 0, &row, LVIR_LABEL);
    // Four pixels inside the first row, then turned into screen coordinates, which WM_CONTEXTMENU
    // carries.
    POINT at{row.left + 4, row.top + 4};
    ClientToScreen(input, &at);
    std::vector<MenuItem> shown;
    ModalDriver driver([&] {
        HMENU menu = ShownMenu();
        if (!menu) return false;
        shown = ItemsOf(menu);
        // The first item is Copy: select it and choose it, as the keyboard does.
        HWND popup = FindWindowW(L"#32768", nullptr);
        // Posted, so that the menu's own loop takes the keys, in this order, once the callback has
        // returned. One Down reaches the first item.
        PostMessageW(popup, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(popup, WM_KEYDOWN, VK_RETURN, 0);
        return true;
    });
    // Returns after the menu has closed, so the driver has to be in place before.
    SendMessageW(MainHandle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(input),
                 MAKELPARAM(at.x, at.y));
    PumpMessages();
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0].text, u"&Copy\tCtrl+C");
    // The clipboard was emptied at the start, so this text can come from the chosen command alone.
    EXPECT_EQ(ClipboardText(Shown()), StockTitles + u"A4 paper\t26\t8\t4\t5\t2400\r\n");
}

}  // namespace
