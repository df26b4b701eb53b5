// The message loop's list keys and the window procedure's notifications and
// failure messages, on the real window.
#include "main_window_fixture.h"
#include "ui/message_loop.h"

using namespace ui_test;

namespace {

// Runs the program's own message loop over what is queued, then stops it.
void RunLoopOnce() {
    PostQuitMessage(0);
    RunMessageLoop();
}

TEST_F(MainWindowTest, DeleteKeyInTheInputListAsksBeforeDeleting) {
    OpenMainWindow(ToolKind::Stock);
    MessageBoxCatcher catcher({IDNO});
    PostMessageW(ControlById(InputList), WM_KEYDOWN, VK_DELETE, 0);
    RunLoopOnce();
    ASSERT_EQ(catcher.boxes().size(), 1u);
    EXPECT_EQ(catcher.boxes()[0].text, u"Удалить выбранную строку?\nБумага А4");
    EXPECT_EQ(catcher.boxes()[0].defaultButton, IDNO);
    EXPECT_EQ(appState.document.primary.size(), 3u);
}

TEST_F(MainWindowTest, DeleteKeyElsewhereDeletesNothing) {
    OpenMainWindow(ToolKind::Stock);
    MessageBoxCatcher catcher({IDYES});
    PostMessageW(ControlById(LanguageBox), WM_KEYDOWN, VK_DELETE, 0);
    RunLoopOnce();
    EXPECT_TRUE(catcher.boxes().empty());
    EXPECT_EQ(appState.document.primary.size(), 3u);
}

TEST_F(MainWindowTest, UserMessageOfACommandIsShownAsWarning) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    MessageBoxCatcher catcher;
    // Invoice 101 has payments, so deleting it is refused.
    SendMessageW(MainWindow, WM_COMMAND, CommandDeleteRow, 0);
    ASSERT_EQ(catcher.boxes().size(), 1u);
    EXPECT_EQ(catcher.boxes()[0].text, u"Reassign or delete payments for this invoice first.");
    EXPECT_EQ(catcher.boxes()[0].caption, u"Payment reconciliation");
    EXPECT_EQ(catcher.boxes()[0].buttons, std::vector<int>{IDOK});
    EXPECT_EQ(appState.document.primary.size(), 3u);
}

void DoubleClickInputRow(int item) {
    NMITEMACTIVATE activate{};
    activate.hdr.hwndFrom = ControlById(InputList);
    activate.hdr.idFrom = InputList;
    activate.hdr.code = NM_DBLCLK;
    activate.iItem = item;
    SendMessageW(MainWindow, WM_NOTIFY, InputList, reinterpret_cast<LPARAM>(&activate));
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
    DoubleClickInputRow(-1);  // the empty area below the rows
    PumpMessages();
    EXPECT_FALSE(editorSeen);
    DoubleClickInputRow(1);
    EXPECT_FALSE(editorSeen);  // posted, not run inside the notification
    PumpMessages();
    EXPECT_TRUE(editorSeen);
}

}  // namespace
