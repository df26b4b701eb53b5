#include "ui/message_loop.h"

#include "ui/key_table.h"
#include "ui/main_window.h"

namespace {

// The id of a control of the main window, else 0.
int ControlId(HWND mainWindow, HWND control) {
    return control != nullptr && GetParent(control) == mainWindow ? GetDlgCtrlID(control) : 0;
}

// Runs the command of a key pressed at the control with the focus; false
// when the message is no key of the table, which then goes its usual way.
bool RunKey(HWND mainWindow, const MSG& message) {
    const UINT kind = message.message;
    const bool pressed = kind == WM_KEYDOWN || kind == WM_SYSKEYDOWN;
    if (!pressed && kind != WM_KEYUP && kind != WM_SYSKEYUP) return false;
    const int command =
        KeyCommand(static_cast<unsigned>(message.wParam), GetKeyState(VK_CONTROL) < 0,
                   GetKeyState(VK_SHIFT) < 0, ControlId(mainWindow, message.hwnd));
    // Shift+F10 comes as a system key, and the list would open its menu on
    // the release: the menu keys' releases are kept from it too, so the menu
    // opens once.
    if (command == CommandContextMenu) {
        if (pressed) {
            SendMessageW(mainWindow, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(message.hwnd), -1);
        }
        return true;
    }
    if (kind != WM_KEYDOWN || command == 0) return false;
    SendMessageW(mainWindow, WM_COMMAND, command, 0);
    return true;
}

}  // namespace

int RunMessageLoop(HWND mainWindow) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (RunKey(mainWindow, message)) continue;
        if (!IsDialogMessageW(mainWindow, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
