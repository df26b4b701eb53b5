#include "ui/context_menu.h"

#include <windowsx.h>

#include <initializer_list>
#include <string>

#include "text/text_table.h"
#include "ui/command_enabled.h"
#include "ui/key_table.h"
#include "ui/window_helpers.h"

namespace {

struct MenuEntry {
    int command;  // 0: a separator
    TextId label;
};
constexpr MenuEntry Separator{0, TextId{}};

char16_t Upper(char16_t letter) {
    wchar_t one = static_cast<wchar_t>(letter);
    CharUpperBuffW(&one, 1);
    return static_cast<char16_t>(one);
}

// The label with "&" before its access key: the first letter that begins a
// word and no earlier item took, else its first untaken letter, else none.
std::u16string WithAccessKey(const std::u16string& label, std::u16string& taken) {
    auto free = [&](std::size_t i) {
        return IsCharAlphaW(static_cast<wchar_t>(label[i])) &&
               taken.find(Upper(label[i])) == std::u16string::npos;
    };
    std::size_t chosen = std::u16string::npos;
    for (std::size_t i = 0; i < label.size() && chosen == std::u16string::npos; ++i) {
        if ((i == 0 || label[i - 1] == u' ') && free(i)) chosen = i;
    }
    for (std::size_t i = 0; i < label.size() && chosen == std::u16string::npos; ++i) {
        if (free(i)) chosen = i;
    }
    if (chosen == std::u16string::npos) return label;
    taken += Upper(label[chosen]);
    return label.substr(0, chosen) + u"&" + label.substr(chosen);
}

// Each item's text with its access key, then the name of its key after a
// tab, as Windows menus show it; greyed out exactly when the command would
// do nothing.
HMENU MenuOf(const MainWindow& window, std::initializer_list<MenuEntry> entries) {
    HMENU menu = CreatePopupMenu();
    std::u16string taken;
    for (const MenuEntry& entry : entries) {
        if (entry.command == 0) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::u16string item = WithAccessKey(text(window.session.language(), entry.label), taken);
        if (const std::u16string key = ShortcutName(entry.command); !key.empty()) {
            item += u"\t" + key;
        }
        AppendMenuW(menu,
                    MF_STRING | (CommandEnabled(window, entry.command) ? MF_ENABLED : MF_GRAYED),
                    static_cast<UINT_PTR>(entry.command), Wide(item));
    }
    return menu;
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
    if (listId == ReportList) {
        return MenuOf(window, {{CommandCopyReport, TextId::MenuCopy},
                               {CommandCopyReportTable, TextId::MenuCopyTable}});
    }
    return MenuOf(window, {{CommandCopyInput, TextId::MenuCopy},
                           {CommandCopyInputTable, TextId::MenuCopyTable},
                           {CommandPaste, TextId::MenuPaste},
                           Separator,
                           {CommandAddRow, TextId::MenuAddRow},
                           {CommandEditRow, TextId::Edit},
                           {CommandDeleteRow, TextId::Delete},
                           Separator,
                           {CommandUndo, TextId::MenuUndo},
                           {CommandRedo, TextId::MenuRedo}});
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
