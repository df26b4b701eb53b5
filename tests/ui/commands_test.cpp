/*
 * Sends commands, control notifications and input messages to a real main window and checks the
 * session, the lists, the title and the boxes that come up. Modal boxes and dialogs would hold up
 * the sending call, so a MessageBoxCatcher, Responder or ModalDriver is set up before the step
 * that may open one. Most commands go through SendCommand, while the shortcut and language box
 * tests send keys or clicks through the message loop. OpenMainWindow has to come first in a test,
 * because the other helpers work on the window and session it shows.
 */
#include <windows.h>
// windowsx.h needs the types of windows.h first.
#include <gtest/gtest.h>
#include <windowsx.h>

#include <optional>
#include <string>
#include <vector>

#include "dialog_steps.h"
#include "model/document.h"
#include "text/tool_profiles.h"
#include "ui/message_loop.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

using namespace ui_test;

namespace {

const std::u16string Suffix = u"   \u2014   Амбрел-1";

// Marks the document as changed without altering it.
void MakeDirty() { ShownSession().commit(ShownSession().document(), 0); }

// LVM_SETITEMSTATE changes just the bits named in stateMask. A row of -1 would apply to the whole
// list, so pass a real index.
void SelectInputRow(int row) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(Shown().Control(InputList), LVM_SETITEMSTATE, row,
                 reinterpret_cast<LPARAM>(&item));
}

// CB_SETCURSEL doesn't notify the parent, so the WM_COMMAND that a user's pick would cause is sent
// by hand. The language's enum value doubles as the item's index in the box.
void ChooseLanguage(Language language, int notification = CBN_SELCHANGE) {
    HWND box = Shown().Control(LanguageBox);
    SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(language), 0);
    SendMessageW(MainHandle(), WM_COMMAND, MAKEWPARAM(LanguageBox, notification),
                 reinterpret_cast<LPARAM>(box));
}

const std::vector<std::u16string> AllDialogs = {
    u"Open TSV", u"Save TSV", u"Export CSV", u"Add   \u00B7   Product", u"Edit   \u00B7   Product"};

// ---- Unsaved changes -------------------------------------------------------

enum class Outcome { Kept, Replaced, Closed };

// One answer to the question about unsaved changes and what must be true afterwards. For
// Outcome::Closed the test ends before it reads rowsAfter or statusAfter.
struct Prompt {
    const char* name;
    int command;  // 0: close the window
    int answer;
    std::vector<std::u16string> dialogs;  // file dialogs that open (and are cancelled)
    Outcome outcome;
    std::size_t rowsAfter;
    std::optional<TextId> statusAfter;  // none: the window closed
};

class UnsavedChanges : public testing::TestWithParam<Prompt> {};

// Opens the Stock sample, marks it changed, gives one answer and checks what became of the
// document. Kept covers Cancel as well as a Yes or No whose file dialog was cancelled: the rows
// stay and still count as unsaved.
TEST_P(UnsavedChanges, AreAskedAboutBeforeTheyAreLost) {
    const Prompt& prompt = GetParam();
    OpenMainWindow(ToolKind::Stock, Language::English);
    MakeDirty();
    const Document before = ShownSession().document();
    // The close message below doesn't return until the box is answered, so the answers must be in
    // place first.
    Responder responder(u"Inventory and purchasing", {prompt.answer}, AllDialogs);
    if (prompt.command) {
        SendCommand(prompt.command);
    } else {
        SendMessageW(MainHandle(), WM_CLOSE, 0, 0);
    }
    PumpMessages();

    ASSERT_EQ(responder.boxes().size(), 1u);
    const Responder::Box& box = responder.boxes()[0];
    EXPECT_EQ(box.text, u"Save your changes before continuing?");
    // Listed by ascending ID, 2, 6 and 7, not in the order a Yes/No/Cancel box shows them.
    EXPECT_EQ(box.buttons, (std::vector<int>{IDCANCEL, IDYES, IDNO}));
    EXPECT_EQ(box.defaultButton, IDYES);
    EXPECT_EQ(responder.dialogs(), prompt.dialogs);
    ASSERT_EQ(IsWindow(MainHandle()) != FALSE, prompt.outcome != Outcome::Closed);
    if (prompt.outcome == Outcome::Closed) return;
    if (prompt.outcome == Outcome::Kept) {
        EXPECT_EQ(ShownSession().document(), before);
    }
    EXPECT_EQ(ShownSession().dirty(), prompt.outcome == Outcome::Kept);
    EXPECT_EQ(ShownSession().document().primary.size(), prompt.rowsAfter);
    // value() throws when there is no status. The Closed case, which has none, has returned by
    // now.
    EXPECT_EQ(ShownSession().status(), Text(prompt.statusAfter.value()));
}

// No alone doesn't discard the changes: cancelling the Open dialog that follows still keeps the 3
// rows and the unsaved state. New and Example need no further dialog, so No replaces the document
// there, with 0 and 3 rows. The names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedChanges,
    testing::Values(
        Prompt{"NewYesSaveCancelled",
               CommandNew,
               IDYES,
               {u"Save TSV"},
               Outcome::Kept,
               3,
               TextId::Changed},
        Prompt{"NewNo", CommandNew, IDNO, {}, Outcome::Replaced, 0, TextId::Local},
        Prompt{"NewCancel", CommandNew, IDCANCEL, {}, Outcome::Kept, 3, TextId::Changed},
        Prompt{"OpenYesSaveCancelled",
               CommandOpen,
               IDYES,
               {u"Save TSV"},
               Outcome::Kept,
               3,
               TextId::Changed},
        Prompt{"OpenNoThenOpenCancelled",
               CommandOpen,
               IDNO,
               {u"Open TSV"},
               Outcome::Kept,
               3,
               TextId::Changed},
        Prompt{"OpenCancel", CommandOpen, IDCANCEL, {}, Outcome::Kept, 3, TextId::Changed},
        Prompt{"ExampleYesSaveCancelled",
               CommandExample,
               IDYES,
               {u"Save TSV"},
               Outcome::Kept,
               3,
               TextId::Changed},
        Prompt{"ExampleNo", CommandExample, IDNO, {}, Outcome::Replaced, 3, TextId::Sample},
        Prompt{"ExampleCancel", CommandExample, IDCANCEL, {}, Outcome::Kept, 3, TextId::Changed},
        Prompt{"CloseYesSaveCancelled", 0, IDYES, {u"Save TSV"}, Outcome::Kept, 3, TextId::Changed},
        Prompt{"CloseNo", 0, IDNO, {}, Outcome::Closed, 0, {}},
        Prompt{"CloseCancel", 0, IDCANCEL, {}, Outcome::Kept, 3, TextId::Changed}),
    [](const testing::TestParamInfo<Prompt>& info) { return info.param.name; });

// An emptied table gets a question of its own without an offer to save, and Enter means Cancel,
// which keeps the document. The commit passes -1 because no row is left to select.
TEST(Commands, AnEmptiedTableAsksOkOrCancelWithCancelPreselected) {
    for (int answer : {IDCANCEL, IDOK}) {
        OpenMainWindow(ToolKind::Stock, Language::English);
        Document emptied = ShownSession().document();
        emptied.primary.clear();
        ShownSession().commit(emptied, -1);
        Responder responder(u"Inventory and purchasing", {answer});
        SendCommand(CommandNew);
        ASSERT_EQ(responder.boxes().size(), 1u);
        EXPECT_EQ(responder.boxes()[0].text, u"Continue without saving this empty table?");
        EXPECT_EQ(responder.boxes()[0].buttons, (std::vector<int>{IDOK, IDCANCEL}));
        EXPECT_EQ(responder.boxes()[0].defaultButton, IDCANCEL);
        EXPECT_EQ(ShownSession().dirty(), answer == IDCANCEL);
        EXPECT_EQ(ShownSession().status(),
                  Text(answer == IDCANCEL ? TextId::Changed : TextId::Local));
    }
}

// Closing comes right after New on the same window, so this also shows that New leaves nothing to
// save.
TEST(Commands, NoQuestionWithoutChanges) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    MessageBoxCatcher boxes;
    SendCommand(CommandNew);
    SendMessageW(MainHandle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(IsWindow(MainHandle()));
}

// ---- Deleting rows ---------------------------------------------------------

TEST(Commands, DeletingALinkedInvoiceIsRefusedWithoutAQuestion) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    const Document before = ShownSession().document();
    // Yes is ready in case a delete question came up. The one box has just OK and the document is
    // unchanged, so the link check runs before the question. Invoice 101, the first row, has
    // payments P1 and P2.
    MessageBoxCatcher boxes({IDYES});
    SendCommand(CommandDeleteRow);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"Reassign or delete payments for this invoice first.");
    EXPECT_EQ(boxes.boxes()[0].buttons, (std::vector<int>{IDOK}));
    EXPECT_EQ(ShownSession().document(), before);
    EXPECT_FALSE(ShownSession().dirty());
}

// An invoice with payments is refused, but a payment gets the plain delete question: 6 rows become
// 5, the payments view stays, and row 0 is selected again, which is now P2.
TEST(Commands, DeletingAPaymentChecksNoLinks) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    SendCommand(CommandShowSecondary);
    MessageBoxCatcher boxes({IDYES});
    SendCommand(CommandDeleteRow);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"Delete the selected row?\nP1");
    EXPECT_EQ(ShownSession().document().secondary.size(), 5u);
    EXPECT_EQ(ShownSession().view(), 1);
    EXPECT_EQ(Shown().selectedRow(), 0);
}

// Unlike a linked invoice, a task is confirmed first and refused afterwards. Tasks B and C name A
// as predecessor, so the table without A is refused and the old document stays. The second box
// names the missing ID.
TEST(Commands, DeletingAPredecessorIsConfirmedThenRefused) {
    OpenMainWindow(ToolKind::Plan, Language::English);
    const Document before = ShownSession().document();
    Responder responder(u"Project planner", {IDYES, IDOK});
    SendCommand(CommandDeleteRow);
    ASSERT_EQ(responder.boxes().size(), 2u);
    EXPECT_EQ(responder.boxes()[0].text, u"Delete the selected row?\nA");
    EXPECT_EQ(responder.boxes()[0].buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(responder.boxes()[0].defaultButton, IDNO);
    EXPECT_EQ(responder.boxes()[1].text, u"A predecessor ID is missing from the task list.\nA");
    EXPECT_EQ(ShownSession().document(), before);
    EXPECT_FALSE(ShownSession().dirty());
}

// When row 2 of 3 goes, row 1 is the new last one and gets selected. When a single row goes,
// selectedRow() gives -1, and Edit and Delete are disabled.
TEST(Commands, DeletingTheLastRowSelectsTheNewLastAndTheOnlyRowNone) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    SelectInputRow(2);
    {
        // The catchers sit in blocks of their own so that one is gone before the next takes over.
        MessageBoxCatcher boxes({IDNO});
        SendCommand(CommandDeleteRow);
    }
    EXPECT_EQ(ShownSession().document().primary.size(), 3u);
    {
        MessageBoxCatcher boxes({IDYES});
        SendCommand(CommandDeleteRow);
    }
    EXPECT_EQ(ShownSession().document().primary.size(), 2u);
    EXPECT_EQ(Shown().selectedRow(), 1);
    EXPECT_EQ(ShownSession().status(), Text(TextId::Changed));
    EXPECT_TRUE(InputListFocusedUnlessInactive());

    ShownSession().load("3\nPaper\t1\t1\t1\t1\t1\n", u"", false);
    {
        MessageBoxCatcher boxes({IDYES});
        SendCommand(CommandDeleteRow);
    }
    EXPECT_TRUE(ShownSession().document().primary.empty());
    EXPECT_EQ(Shown().selectedRow(), -1);
    EXPECT_FALSE(ControlEnabled(CommandEditRow));
    EXPECT_FALSE(ControlEnabled(CommandDeleteRow));
}

// ---- Enable rules ----------------------------------------------------------

std::string TableOf(ToolKind tool, int rows) {
    // Stock text begins with the safety days line, Plan text doesn't. A tool other than Stock gets
    // plan rows, so this doesn't serve Payments.
    std::string text = tool == ToolKind::Stock ? "3\n" : "";
    for (int i = 0; i < rows; ++i) {
        const std::string id = "T" + std::to_string(i);
        text += tool == ToolKind::Stock ? id + "\t1\t1\t1\t1\t1\n" : id + "\tTask\t1\t-\n";
    }
    return text;
}

TEST(Commands, AddIsDisabledAtTheRowLimit) {
    for (auto [tool, limit] : {std::pair{ToolKind::Stock, 500}, std::pair{ToolKind::Plan, 100}}) {
        OpenMainWindow(tool, Language::English);
        ShownSession().load(TableOf(tool, limit - 1), u"", false);
        EXPECT_TRUE(ControlEnabled(CommandAddRow));
        ShownSession().load(TableOf(tool, limit), u"", false);
        EXPECT_FALSE(ControlEnabled(CommandAddRow));
        // The command is sent although its button is disabled: the limit must hold in the command
        // as well, or an Add dialog would open.
        Responder responder(u"", {}, {u"Add   \u00B7   Product", u"Add   \u00B7   Task"});
        SendCommand(CommandAddRow);
        PumpMessages();
        EXPECT_TRUE(responder.dialogs().empty());
    }
}

// New leaves no invoices, so a payment would have nothing to refer to, while an invoice can still
// be added. Switching the view must update the button both ways.
TEST(Commands, PaymentsCannotBeAddedWhileNoInvoiceExists) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    SendCommand(CommandNew);
    EXPECT_TRUE(ControlEnabled(CommandAddRow));
    SendCommand(CommandShowSecondary);
    EXPECT_FALSE(ControlEnabled(CommandAddRow));
    SendCommand(CommandShowPrimary);
    EXPECT_TRUE(ControlEnabled(CommandAddRow));
}

TEST(Commands, SwitchingViewsSelectsTheFirstRowAndKeepsChanges) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    MakeDirty();
    SendCommand(CommandShowSecondary);
    EXPECT_EQ(ShownSession().view(), 1);
    EXPECT_EQ(ListRowCount(InputList), 6);
    EXPECT_EQ(ListCell(InputList, 0, 0), u"P1");
    EXPECT_EQ(Shown().selectedRow(), 0);
    EXPECT_TRUE(ShownSession().dirty());
}

// ---- Language --------------------------------------------------------------

TEST(Commands, LanguageSwitchReloadsTheUntouchedSample) {
    // An unchanged sample is loaded anew in the chosen language: its names change along with the
    // headers, and it still counts as the sample and as unchanged.
    OpenMainWindow(ToolKind::Stock, Language::Russian);
    EXPECT_EQ(ShownSession().document().primary[0][0], "Бумага А4");
    ChooseLanguage(Language::English);
    EXPECT_EQ(ShownSession().language(), Language::English);
    EXPECT_EQ(ShownSession().document().primary[0][0], "A4 paper");
    EXPECT_EQ(ListCell(InputList, 0, 0), u"A4 paper");
    EXPECT_EQ(ListCell(ReportList, 0, 0), u"A4 paper");
    EXPECT_EQ(ListColumns(InputList)[0], u"Product");
    EXPECT_TRUE(ShownSession().sample());
    EXPECT_FALSE(ShownSession().dirty());
    EXPECT_EQ(ShownSession().status(), u"Example data");
    EXPECT_EQ(WindowText(MainHandle()),
              Joined(u"Inventory and purchasing", u"Example data") + Suffix);
}

// MakeDirty commits an equal document, yet that is enough to stop the reload: the names stay
// Russian while headers, status and title turn English, and the selected row is kept.
TEST(Commands, LanguageSwitchAfterAnEditKeepsTheRows) {
    OpenMainWindow(ToolKind::Stock, Language::Russian);
    MakeDirty();
    SelectInputRow(1);
    ChooseLanguage(Language::English);
    EXPECT_EQ(ShownSession().document().primary[0][0], "Бумага А4");
    EXPECT_EQ(ListColumns(InputList)[0], u"Product");
    EXPECT_EQ(ShownSession().status(), u"Unsaved changes");
    EXPECT_EQ(Shown().selectedRow(), 1);
    EXPECT_EQ(WindowText(MainHandle()), u"* Inventory and purchasing" + Suffix);
}

// Loaded text is neither changed nor the sample, so its status is the Local text in the new
// language. The title shows the last part of the path.
TEST(Commands, LanguageSwitchAfterOpenSaysLocalAndKeepsTheFileInTheTitle) {
    OpenMainWindow(ToolKind::Stock, Language::Russian);
    ShownSession().load("3\nPaper\t1\t1\t1\t1\t1\n", u"C:\\data\\stock.tsv", false);
    ChooseLanguage(Language::English);
    EXPECT_EQ(ShownSession().status(), u"Data stays on this computer");
    EXPECT_EQ(WindowText(MainHandle()), Joined(u"Inventory and purchasing", u"stock.tsv") + Suffix);
}

// CB_SETCURSEL has already moved the box to English, so the notification code decides here, not
// the selection.
TEST(Commands, OnlyASelectionChangeSwitchesTheLanguage) {
    OpenMainWindow(ToolKind::Stock, Language::Russian);
    ChooseLanguage(Language::English, CBN_DROPDOWN);
    EXPECT_EQ(ShownSession().language(), Language::Russian);
    EXPECT_EQ(ShownSession().document().primary[0][0], "Бумага А4");
}

// A click on the box: the list opens, or the list that has the mouse gets it.
void ClickLanguageBox() {
    HWND box = Shown().Control(LanguageBox);
    // An open list captures the mouse, and a real click would reach the capturing window. The
    // posted one therefore goes there too, with the point converted to that window's coordinates.
    HWND target = GetCapture() ? GetCapture() : box;
    POINT point{20, 10};
    MapWindowPoints(box, target, &point, 1);
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    RunMessageLoopBriefly();
}

struct LanguageKeys {
    const char* name;
    bool openFirst;  // with a click
    std::vector<UINT> keys;
    Language picked;
};

// GoogleTest finds this by argument-dependent lookup and prints the name. Without it a failure
// would show the struct's raw bytes.
void PrintTo(const LanguageKeys& c, std::ostream* out) { *out << c.name; }

class LanguageBoxKeys : public testing::TestWithParam<LanguageKeys> {};

// The session, the box and the list inside it each hold a current language, and they could drift
// apart after a cancelled pick. The list is therefore opened once more and its own selection read
// through its handle.
TEST_P(LanguageBoxKeys, LeaveTheBoxShowingTheLanguageInForce) {
    const LanguageKeys& c = GetParam();
    OpenMainWindow(ToolKind::Stock, Language::Russian);
    HWND box = Shown().Control(LanguageBox);
    SetFocus(box);
    if (c.openFirst) ClickLanguageBox();
    for (UINT key : c.keys) PressKey(key);
    EXPECT_EQ(ShownSession().language(), c.picked);
    EXPECT_EQ(ComboBox_GetCurSel(box), static_cast<int>(c.picked));

    // Opened again, the list marks that language, and Esc keeps it.
    ClickLanguageBox();
    ASSERT_TRUE(ComboBox_GetDroppedState(box));
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(box, &parts);
    EXPECT_EQ(ListBox_GetCurSel(parts.hwndList), static_cast<int>(c.picked));
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(ComboBox_GetDroppedState(box));
    EXPECT_EQ(ComboBox_GetCurSel(box), static_cast<int>(c.picked));
    EXPECT_EQ(ShownSession().language(), c.picked);
}

// With the list closed an arrow switches at once; with it open the pick waits for Enter, and Esc
// drops it. EndAndUp uses both: End and Enter settle on item 2, English, then Up on the closed box
// moves to item 1, Kazakh.
INSTANTIATE_TEST_SUITE_P(
    Picks, LanguageBoxKeys,
    testing::Values(
        LanguageKeys{"DownOnTheClosedBox", false, {VK_DOWN}, Language::Kazakh},
        LanguageKeys{"DownAndEnterInTheOpenList", true, {VK_DOWN, VK_RETURN}, Language::Kazakh},
        LanguageKeys{"DownTwiceAndEnter", true, {VK_DOWN, VK_DOWN, VK_RETURN}, Language::English},
        LanguageKeys{"DownAndEscape", true, {VK_DOWN, VK_ESCAPE}, Language::Russian},
        LanguageKeys{
            "F4DownTwiceAndEnter", false, {VK_F4, VK_DOWN, VK_DOWN, VK_RETURN}, Language::English},
        LanguageKeys{"F4UpAndEscape", false, {VK_F4, VK_UP, VK_ESCAPE}, Language::Russian},
        LanguageKeys{"EndAndUp", true, {VK_END, VK_RETURN, VK_UP}, Language::Kazakh}),
    [](const testing::TestParamInfo<LanguageKeys>& info) { return info.param.name; });

// While the list is open the arrows only move its highlight: the window stays
// in its language until Enter, and a click on an item switches at once.
TEST(LanguageList, IsBrowsedByArrowsAndSwitchesOnEnterOrAClick) {
    for (const Language start : {Language::Russian, Language::Kazakh, Language::English}) {
        const Language next = start == Language::Kazakh ? Language::English : Language::Kazakh;
        OpenMainWindow(ToolKind::Stock, start);
        const std::u16string title = WindowText(MainHandle());
        HWND box = Shown().Control(LanguageBox);
        SetFocus(box);
        PressKey(VK_F4);
        ASSERT_TRUE(ComboBox_GetDroppedState(box));
        // Home puts the highlight on item 0 wherever it was, and Down moves it to 1, Kazakh. From
        // Kazakh one more Down reaches 2, English. The highlight thus ends on next, which differs
        // from start, so Enter has a change to make.
        for (UINT key : {VK_UP, VK_DOWN, VK_HOME, VK_DOWN}) PressKey(key);
        if (start == Language::Kazakh) PressKey(VK_DOWN);
        EXPECT_TRUE(ComboBox_GetDroppedState(box));
        EXPECT_EQ(ShownSession().language(), start);
        EXPECT_EQ(WindowText(MainHandle()), title);
        PressKey(VK_RETURN);
        EXPECT_FALSE(ComboBox_GetDroppedState(box));
        EXPECT_EQ(ShownSession().language(), next);

        // Back by a click on the first language's item.
        ClickLanguageBox();
        ASSERT_TRUE(ComboBox_GetDroppedState(box));
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        GetComboBoxInfo(box, &parts);
        RECT item{};
        ListBox_GetItemRect(parts.hwndList, static_cast<int>(start), &item);
        HWND target = GetCapture() ? GetCapture() : parts.hwndList;
        // The rectangle is in the list's own coordinates: the point lies 5 pixels from the left
        // edge at half the item's height and is then mapped to the window that gets the messages.
        POINT point{item.left + 5, (item.top + item.bottom) / 2};
        MapWindowPoints(parts.hwndList, target, &point, 1);
        PostMessageW(target, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        RunMessageLoopBriefly();
        EXPECT_FALSE(ComboBox_GetDroppedState(box));
        EXPECT_EQ(ShownSession().language(), start);
        EXPECT_EQ(ComboBox_GetCurSel(box), static_cast<int>(start));
        EXPECT_EQ(WindowText(MainHandle()), title);
    }
}

// ---- Shortcuts through the message loop ------------------------------------

enum class Target { Window, InputList, LanguageBox };

// One key press and its expected effects. Dialogs are cancelled and boxes answered with No, so
// rowsAfter differs from 3 just where the table was emptied.
struct Shortcut {
    const char* name;
    UINT key;
    bool control;
    Target target;
    bool emptyTable;
    std::vector<std::u16string> dialogs;  // dialogs that open
    std::vector<std::u16string> boxes;    // message boxes that open
    std::size_t rowsAfter;
};

class Shortcuts : public testing::TestWithParam<Shortcut> {};

HWND TargetWindow(Target target) {
    switch (target) {
        case Target::InputList:
            return Shown().Control(InputList);
        case Target::LanguageBox:
            return Shown().Control(LanguageBox);
        case Target::Window:
            break;
    }
    return MainHandle();
}

// Posts one key press and runs the real message loop until it is handled.
TEST_P(Shortcuts, RunTheirCommandThroughTheMessageLoop) {
    const Shortcut& shortcut = GetParam();
    OpenMainWindow(ToolKind::Stock, Language::English);
    // Can run before the catcher is set up, because New asks nothing while the sample is
    // unchanged.
    if (shortcut.emptyTable) SendCommand(CommandNew);
    HWND target = TargetWindow(shortcut.target);
    SetFocus(target);

    // Posting WM_KEYDOWN doesn't touch the key state, so Ctrl is set by hand in this thread's
    // table, where the high bit 0x80 means held down.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE controlBefore = keys[VK_CONTROL];
    keys[VK_CONTROL] = shortcut.control ? 0x80 : 0;
    SetKeyboardState(keys);

    MessageBoxCatcher boxes({IDNO});
    std::vector<std::u16string> seen;
    int quietTicks = 0;
    // Must exist before the loop starts, since it posts the quit that ends RunMessageLoop. A tick
    // that finds a known dialog notes its caption and cancels it; other ticks count as quiet, and
    // the third one quits. The count isn't reset after a dialog, so it is three quiet ticks in
    // total, not in a row.
    ModalDriver driver([&] {
        for (const std::u16string& caption : AllDialogs) {
            if (HWND dialog = FindDialog(caption)) {
                seen.push_back(caption);
                SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                return false;
            }
        }
        if (++quietTicks < 3) return false;
        PostQuitMessage(0);
        return true;
    });
    PostMessageW(target, WM_KEYDOWN, shortcut.key, 1);
    RunMessageLoop(MainHandle());

    // Without this a later test in the same thread would find Ctrl still held.
    keys[VK_CONTROL] = controlBefore;
    SetKeyboardState(keys);

    std::vector<std::u16string> boxTexts;
    for (const CaughtBox& box : boxes.boxes()) boxTexts.push_back(box.text);
    EXPECT_EQ(seen, shortcut.dialogs);
    EXPECT_EQ(boxTexts, shortcut.boxes);
    EXPECT_EQ(ShownSession().document().primary.size(), shortcut.rowsAfter);
}

const std::u16string DeleteQuestion = u"Delete the selected row?\nA4 paper";

// The Ctrl letters are tried with the focus on the window, the input list and the language box.
// Insert, Enter and Delete act in the input list, while Delete in the box and Ctrl+Delete in the
// list do nothing. Save and Export open no dialog for an empty table. CtrlN ends at 0 rows without
// a box because the sample is unchanged; Delete keeps 3 because its question is answered with No.
INSTANTIATE_TEST_SUITE_P(
    Keys, Shortcuts,
    testing::Values(
        Shortcut{"CtrlN", 'N', true, Target::Window, false, {}, {}, 0},
        Shortcut{"CtrlO", 'O', true, Target::LanguageBox, false, {u"Open TSV"}, {}, 3},
        Shortcut{"CtrlS", 'S', true, Target::InputList, false, {u"Save TSV"}, {}, 3},
        Shortcut{"CtrlE", 'E', true, Target::Window, false, {u"Export CSV"}, {}, 3},
        Shortcut{"CtrlSWithEmptyTable", 'S', true, Target::Window, true, {}, {}, 0},
        Shortcut{"CtrlEWithEmptyTable", 'E', true, Target::Window, true, {}, {}, 0},
        Shortcut{"Insert",
                 VK_INSERT,
                 false,
                 Target::InputList,
                 false,
                 {u"Add   \u00B7   Product"},
                 {},
                 3},
        Shortcut{"Enter",
                 VK_RETURN,
                 false,
                 Target::InputList,
                 false,
                 {u"Edit   \u00B7   Product"},
                 {},
                 3},
        Shortcut{"Delete", VK_DELETE, false, Target::InputList, false, {}, {DeleteQuestion}, 3},
        Shortcut{"CtrlDelete", VK_DELETE, true, Target::InputList, false, {}, {}, 3},
        Shortcut{
            "DeleteInTheLanguageBox", VK_DELETE, false, Target::LanguageBox, false, {}, {}, 3}),
    [](const testing::TestParamInfo<Shortcut>& info) { return info.param.name; });

}  // namespace
