#pragma once
// Small steps shared by the command, file and editor tests.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "text/text_table.h"
#include "ui/main_window.h"
#include "ui/message_loop.h"
#include "ui/window_helpers.h"
#include "ui_harness.h"

namespace ui_test {

// Whether the input list has the keyboard focus. A test process running
// beside others can lose activation, and with it the focus, to them; the
// check then holds trivially.
inline bool InputListFocusedUnlessInactive() {
    return GetActiveWindow() != MainHandle() || GetFocus() == Shown().Control(InputList);
}

inline void SendCommand(int id) { SendMessageW(MainHandle(), WM_COMMAND, id, 0); }

// Runs the program's own message loop until everything queued is handled.
inline void RunMessageLoopBriefly() {
    int ticks = 0;
    ModalDriver driver([&] {
        if (++ticks < 3) return false;
        PostQuitMessage(0);
        return true;
    });
    RunMessageLoop(MainHandle());
}

// One press and release of a key at the control with the keyboard focus,
// through the program's message loop.
inline void PressKey(UINT key) {
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
    RunMessageLoopBriefly();
}

inline std::u16string Text(TextId id) { return text(ShownSession().language(), id); }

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

// Answers the message boxes with the caption in turn (IDCANCEL when the
// answers run out) and cancels the listed dialogs, keeping what it saw. It
// reads a box once the box is set up, so it also sees the preselected button,
// which is not yet marked when a box is first activated.
class Responder {
  public:
    struct Box {
        std::u16string text;
        std::vector<int> buttons;
        int defaultButton = 0;
    };
    Responder(std::u16string boxCaption, std::vector<int> answers,
              std::vector<std::u16string> dialogs = {})
        : boxCaption_(std::move(boxCaption)),
          answers_(std::move(answers)),
          dialogs_(std::move(dialogs)),
          driver_([this] { return Step(); }) {}
    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<std::u16string>& dialogs() const { return seenDialogs_; }

  private:
    bool Step() {
        HWND box = FindDialog(boxCaption_);
        if (box && GetDlgItem(box, 0xFFFF) && answered_.insert(box).second) {
            Box seen{ItemText(box, 0xFFFF), {}, 0};
            for (int id = IDOK; id <= IDNO; ++id) {
                HWND button = GetDlgItem(box, id);
                if (!button || !IsWindowVisible(button)) continue;
                seen.buttons.push_back(id);
                if ((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                    seen.defaultButton = id;
                }
            }
            const int answer = boxes_.size() < answers_.size() ? answers_[boxes_.size()] : IDCANCEL;
            boxes_.push_back(seen);
            PostMessageW(box, WM_COMMAND, answer, 0);
        }
        for (const std::u16string& caption : dialogs_) {
            if (HWND dialog = FindDialog(caption)) {
                seenDialogs_.push_back(caption);
                SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            }
        }
        return false;
    }
    std::u16string boxCaption_;
    std::vector<int> answers_;
    std::vector<std::u16string> dialogs_;
    std::vector<Box> boxes_;
    std::vector<std::u16string> seenDialogs_;
    std::set<HWND> answered_;
    ModalDriver driver_;
};

}  // namespace ui_test
