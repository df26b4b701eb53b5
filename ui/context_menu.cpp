#include "ui/context_menu.h"

#include <windowsx.h>

#include "text/feature_texts.h"
#include "ui/edit_commands.h"
#include "ui/window_helpers.h"

namespace {

void AddItem(HMENU menu, int command, const char* key, bool enabled) {
    AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED),
                static_cast<UINT_PTR>(command), Wide(FeatureTexts::lookup(key)));
}

void AddEditItem(HMENU menu, int command, const char* key) {
    AddItem(menu, command, key, EditCommandEnabled(command));
}

// Edit and Delete follow their buttons, which carry the same enable rule.
void AddButtonItem(HMENU menu, int command, const char* key) {
    AddItem(menu, command, key, IsWindowEnabled(ControlById(command)) != FALSE);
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
        AddEditItem(menu, CommandCopyReport, "menuCopy");
        return menu;
    }
    AddEditItem(menu, CommandCopyInput, "menuCopy");
    AddEditItem(menu, CommandPaste, "menuPaste");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AddButtonItem(menu, CommandEditRow, "menuEdit");
    AddButtonItem(menu, CommandDeleteRow, "menuDelete");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AddEditItem(menu, CommandUndo, "menuUndo");
    AddEditItem(menu, CommandRedo, "menuRedo");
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
