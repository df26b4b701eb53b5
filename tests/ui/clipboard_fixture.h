#pragma once
// Tests that use the system clipboard, which the test processes share.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "main_window_fixture.h"
#include "ui/main_window.h"
#include "ui/message_loop.h"
#include "ui/window_helpers.h"
#include "ui_harness.h"

namespace ui_test {

// The test processes share one clipboard: those that use it take turns.
class ClipboardTest : public MainWindowTest {
  protected:
    void SetUp() override {
        turn_ = CreateMutexW(nullptr, FALSE, L"AmbrelUiTestsClipboard");
        WaitForSingleObject(turn_, INFINITE);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        ReleaseMutex(turn_);
        CloseHandle(turn_);
    }
    static void ClearClipboard() {
        ASSERT_TRUE(OpenClipboard(MainHandle()));
        EmptyClipboard();
        CloseClipboard();
    }

  private:
    HANDLE turn_ = nullptr;
};

// Selects the input row, or no row for -1.
inline void SelectRowOrNone(int row) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = row >= 0 ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    SendMessageW(Shown().Control(InputList), LVM_SETITEMSTATE, row,
                 reinterpret_cast<LPARAM>(&item));
}

// Posts one key message to target with Ctrl and Shift held as given and runs
// the real message loop until it has been quiet for a few ticks; tick runs on
// every one of them, also inside a menu or dialog the key opens.
inline void PressKey(HWND target, UINT message, UINT key, bool control, bool shift,
                     const std::function<void()>& tick = {}) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE before[256];
    std::copy(std::begin(keys), std::end(keys), before);
    keys[VK_CONTROL] = control ? 0x80 : 0;
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    int quietTicks = 0;
    ModalDriver driver([&] {
        if (tick) tick();
        if (++quietTicks < 3) return false;
        PostQuitMessage(0);
        return true;
    });
    PostMessageW(target, message, key, 1);
    RunMessageLoop(MainHandle());
    SetKeyboardState(before);
}

const std::u16string StockTitles =
    u"Product\tOn hand\tDaily use\tLead days\tUnits per pack\tUnit cost, ₸\r\n";

}  // namespace ui_test
