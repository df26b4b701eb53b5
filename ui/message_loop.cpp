#include "ui/message_loop.h"

#include "ui/edit_commands.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "ui/window_helpers.h"

int ShortcutCommand(unsigned virtualKey, bool controlHeld, bool inInputList) {
    struct Shortcut {
        unsigned key;
        int command;
    };
    // Virtual-key codes, so the letters work under any keyboard layout.
    static constexpr Shortcut controlKeys[] = {
        {'N', CommandNew}, {'O', CommandOpen}, {'S', CommandSave}, {'E', CommandExport}};
    static constexpr Shortcut listKeys[] = {
        {VK_INSERT, CommandAddRow}, {VK_DELETE, CommandDeleteRow}, {VK_RETURN, CommandEditRow}};
    if (controlHeld) {
        for (const Shortcut& shortcut : controlKeys) {
            if (shortcut.key == virtualKey) return shortcut.command;
        }
        return 0;
    }
    if (inInputList) {
        for (const Shortcut& shortcut : listKeys) {
            if (shortcut.key == virtualKey) return shortcut.command;
        }
    }
    return 0;
}

int RunMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (HandleEditKey(message)) continue;
        if (message.message == WM_KEYDOWN) {
            bool control = GetKeyState(VK_CONTROL) < 0;
            bool inInputList = message.hwnd == ControlById(InputList);
            if (int command =
                    ShortcutCommand(static_cast<unsigned>(message.wParam), control, inInputList)) {
                SendMessageW(MainWindow, WM_COMMAND, command, 0);
                continue;
            }
        }
        if (!IsDialogMessageW(MainWindow, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
