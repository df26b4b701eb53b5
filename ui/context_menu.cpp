#include "ui/context_menu.h"

#include <windowsx.h>

#include <string>

#include "text/text_table.h"
#include "ui/command_enabled.h"
#include "ui/key_table.h"
#include "ui/window_helpers.h"

namespace {

// The item's text, then the name of its key after a tab, as Windows menus
// show it; greyed out exactly when the command would do nothing.
void AddItem(const MainWindow& window, HMENU menu, int command, TextId label) {
    std::u16string item = text(window.session.language(), label);
    if (const std::u16string key = ShortcutName(command); !key.empty()) item += u"\t" + key;
    AppendMenuW(menu, MF_STRING | (CommandEnabled(window, command) ? MF_ENABLED : MF_GRAYED),
                static_cast<UINT_PTR>(command), Wide(item));
}

POINT KeyboardPosition(HWND list) {
    POINT at{0, 0};
    RECT row{};
    const int selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    if (selected >= 0 && ListView_GetItemRect(list, selected, &row, LVIR_LABEL)) {
        at = POINT{row.left, row.bottom};
    }
    ClientToScreen(list, &at);
    return at;
}

}  // namespace

HMENU CreateContextMenu(const MainWindow& window, int listId) {
    HMENU menu = CreatePopupMenu();
    if (listId == ReportList) {
        AddItem(window, menu, CommandCopyReport, TextId::MenuCopy);
        return menu;
    }
    AddItem(window, menu, CommandCopyInput, TextId::MenuCopy);
    AddItem(window, menu, CommandPaste, TextId::MenuPaste);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AddItem(window, menu, CommandEditRow, TextId::Edit);
    AddItem(window, menu, CommandDeleteRow, TextId::Delete);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AddItem(window, menu, CommandUndo, TextId::MenuUndo);
    AddItem(window, menu, CommandRedo, TextId::MenuRedo);
    return menu;
}

void ShowContextMenu(const MainWindow& window, HWND list, LPARAM position) {
    SetFocus(list);
    const POINT at = position == -1 ? KeyboardPosition(list)
                                    : POINT{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    HMENU menu = CreateContextMenu(window, GetDlgCtrlID(list));
    const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x,
                                      at.y, 0, window.handle, nullptr);
    DestroyMenu(menu);
    // Queued like a double click, so the row editor does not open inside the
    // list's own message.
    if (chosen != 0) PostMessageW(window.handle, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
}
