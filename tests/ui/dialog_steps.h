#pragma once
// Small steps shared by the command, file and editor tests.
#include <functional>
#include <string>

#include "text/text_catalogue.h"
#include "ui/main_window.h"
#include "ui_harness.h"

namespace ui_test {

inline void SendCommand(int id) { SendMessageW(MainWindow, WM_COMMAND, id, 0); }

inline std::u16string Text(const char* key) { return TextCatalogue::lookup(key); }

inline std::u16string ItemText(HWND dialog, int id) { return WindowText(GetDlgItem(dialog, id)); }

inline void SetItemText(HWND dialog, int id, const std::u16string& text) {
    SetDlgItemTextW(dialog, id, Wide(text));
}

// "caption   ·   detail", as titles, statuses and editor captions join them.
inline std::u16string Joined(const std::u16string& caption, const std::u16string& detail) {
    return caption + u"   \u00B7   " + detail;
}

// Sends the command and runs inside once a dialog with the caption is up; a
// dialog still open afterwards is cancelled. False when it never opened.
inline bool WithDialog(int command, const std::u16string& caption,
                       const std::function<void(HWND)>& inside) {
    bool seen = false;
    ModalDriver driver([&] {
        HWND dialog = FindDialog(caption);
        if (!dialog) return false;
        seen = true;
        inside(dialog);
        if (IsWindow(dialog) && IsWindowVisible(dialog)) {
            SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        }
        return true;
    });
    SendCommand(command);
    PumpMessages();
    return seen;
}

}  // namespace ui_test
