// The window procedure's handling of the input list's notifications.
#include "main_window_fixture.h"
#include "ui/window_helpers.h"

using namespace ui_test;

namespace {

void DoubleClickInputRow(int item) {
    NMITEMACTIVATE activate{};
    activate.hdr.hwndFrom = Shown().Control(InputList);
    activate.hdr.idFrom = InputList;
    activate.hdr.code = NM_DBLCLK;
    activate.iItem = item;
    SendMessageW(MainHandle(), WM_NOTIFY, InputList, reinterpret_cast<LPARAM>(&activate));
}

TEST_F(MainWindowTest, DoubleClickOnARowQueuesTheEditor) {
    OpenMainWindow(ToolKind::Plan, Language::English);
    bool editorSeen = false;
    ModalDriver driver([&] {
        HWND editor = FindDialog(u"Edit   ·   Task");
        if (!editor) return false;
        editorSeen = true;
        PostMessageW(editor, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    DoubleClickInputRow(-1);    // the empty area below the rows
    Shown().refreshing = true;  // list notifications are ignored during a refresh
    DoubleClickInputRow(1);
    Shown().refreshing = false;
    PumpMessages();
    EXPECT_FALSE(editorSeen);
    DoubleClickInputRow(1);
    EXPECT_FALSE(editorSeen);  // posted, not run inside the notification
    PumpMessages();
    EXPECT_TRUE(editorSeen);
}

}  // namespace
