#include "ui/edit_commands.h"

#include <utility>

#include "document/clipboard_text.h"
#include "document/edit_history.h"
#include "document/loading.h"
#include "text/tool_profiles.h"
#include "ui/clipboard.h"
#include "ui/presentation.h"

namespace {

void CopyInputRows() {
    const Table& table = TableInView();
    const int row = SelectedRow();
    const Table rows = row >= 0 ? Table{table.at(static_cast<std::size_t>(row))} : table;
    PutOnClipboard(clipboardText(currentProfile().inputColumns.at(appState.view), rows));
}

void CopyReport() {
    PutOnClipboard(clipboardText(currentProfile().reportColumns, appState.report.rows));
}

// All rows or none, as one change after the selected row.
void PasteRows() {
    const std::u16string text = ClipboardText();
    if (text.empty()) return;
    Document copy = appState.document;
    const int first = pasteRows(copy, appState.view, SelectedRow(), text);
    if (first < 0) return;
    commitChange(std::move(copy), first);
}

// The id of a control of the main window, else 0.
int ControlId(HWND window) {
    return window != nullptr && GetParent(window) == MainWindow ? GetDlgCtrlID(window) : 0;
}

}  // namespace

bool IsEditCommand(int id) { return id >= CommandCopyInput && id <= CommandRedo; }

bool EditCommandEnabled(int id) {
    switch (id) {
        case CommandCopyInput:
            return !TableInView().empty();
        case CommandCopyReport:
            return !appState.report.rows.empty();
        case CommandPaste:
            return ClipboardHasText();
        case CommandUndo:
            return editHistory.canUndo();
        case CommandRedo:
            return editHistory.canRedo();
        default:
            return false;
    }
}

void RunEditCommand(int id) {
    if (!IsWindowEnabled(MainWindow) || !EditCommandEnabled(id)) return;
    switch (id) {
        case CommandCopyInput:
            CopyInputRows();
            break;
        case CommandCopyReport:
            CopyReport();
            break;
        case CommandPaste:
            PasteRows();
            break;
        case CommandUndo:
            undoChange();
            break;
        case CommandRedo:
            redoChange();
            break;
        default:
            break;
    }
}

int EditShortcutCommand(unsigned virtualKey, bool shiftHeld, int targetId) {
    switch (virtualKey) {
        case 'C':
            return targetId == InputList    ? CommandCopyInput
                   : targetId == ReportList ? CommandCopyReport
                                            : 0;
        case 'V':
            return targetId == InputList ? CommandPaste : 0;
        case 'Z':
            return shiftHeld ? CommandRedo : CommandUndo;
        case 'Y':
            return CommandRedo;
        default:
            return 0;
    }
}

bool HandleEditKey(const MSG& message) {
    const UINT kind = message.message;
    const bool pressed = kind == WM_KEYDOWN || kind == WM_SYSKEYDOWN;
    if (!pressed && kind != WM_KEYUP && kind != WM_SYSKEYUP) return false;
    const unsigned key = static_cast<unsigned>(message.wParam);
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const int target = ControlId(message.hwnd);
    // The menu key and Shift+F10 (a system key) open the list's context menu;
    // their releases are kept from the list too, so it opens once.
    const bool menuKey = key == VK_APPS || (key == VK_F10 && shift);
    if (menuKey && (target == InputList || target == ReportList)) {
        if (pressed) {
            SendMessageW(MainWindow, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(message.hwnd), -1);
        }
        return true;
    }
    if (kind != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0) return false;
    const int command = EditShortcutCommand(key, shift, target);
    if (command == 0) return false;
    SendMessageW(MainWindow, WM_COMMAND, command, 0);
    return true;
}
