#include "ui/context_menu.h"

#include <windowsx.h>

#include <string>
#include <string_view>

#include "text/text_table.h"
#include "ui/edit_commands.h"
#include "ui/window_helpers.h"

namespace {

// The item's text, then its shortcut after a tab, as Windows menus show it.
void AddItem(HMENU menu, int command, TextId label, std::u16string_view shortcut, bool enabled) {
    const std::u16string item = text(appState.language, label) + u"\t" + std::u16string(shortcut);
    AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED),
                static_cast<UINT_PTR>(command), Wide(item));
}

void AddEditItem(HMENU menu, int command, TextId label, std::u16string_view shortcut) {
    AddItem(menu, command, label, shortcut, EditCommandEnabled(command));
}

// Edit and Delete follow their buttons, which carry the same enable rule.
void AddButtonItem(HMENU menu, int command, TextId label, std::u16string_view shortcut) {
    AddItem(menu, command, label, shortcut, IsWindowEnabled(ControlById(command)) != FALSE);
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

HMENU CreateContextMenu(int listId) {
    HMENU menu = CreatePopupMenu();
    if (listId == ReportList) {
        AddEditItem(menu, CommandCopyReport, TextId::MenuCopy, u"Ctrl+C");
        return menu;
    }
    AddEditItem(menu, CommandCopyInput, TextId::MenuCopy, u"Ctrl+C");
    AddEditItem(menu, CommandPaste, TextId::MenuPaste, u"Ctrl+V");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AddButtonItem(menu, CommandEditRow, TextId::Edit, u"Enter");
    AddButtonItem(menu, CommandDeleteRow, TextId::Delete, u"Del");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AddEditItem(menu, CommandUndo, TextId::MenuUndo, u"Ctrl+Z");
    AddEditItem(menu, CommandRedo, TextId::MenuRedo, u"Ctrl+Y");
    return menu;
}

void ShowContextMenu(HWND list, LPARAM position) {
    SetFocus(list);
    const POINT at = position == -1 ? KeyboardPosition(list)
                                    : POINT{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    HMENU menu = CreateContextMenu(GetDlgCtrlID(list));
    const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x,
                                      at.y, 0, MainWindow, nullptr);
    DestroyMenu(menu);
    // Queued like a double click, so the row editor does not open inside the
    // list's own message.
    if (chosen != 0) PostMessageW(MainWindow, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
}
