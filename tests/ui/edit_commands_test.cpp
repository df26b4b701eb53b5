/*
 * Drives copy, paste, undo and redo through the main window's commands and keys, then checks what
 * a user would see: clipboard text, list rows, selection, title and status. Commands are sent, so
 * they have finished by the next line; where one opens a box or dialog, a catcher or driver set up
 * beforehand answers it. The clipboard is shared state, which tests fill or clear before relying
 * on it. Refused pastes are checked to leave the document as it was, and undo steps are compared
 * with snapshots of document, title and status.
 */
#include "ui/edit_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clipboard_fixture.h"
#include "codec/text_encoding.h"
#include "dialog_steps.h"
#include "document/file_store.h"
#include "document/tsv_reader.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/clipboard.h"
#include "ui/command_enabled.h"
#include "ui/message_loop.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

using namespace ui_test;

namespace {

const std::u16string Suffix = u"   \u2014   Амбрел-1";

std::u16string Title() { return WindowText(MainHandle()); }

// ---- Copy ------------------------------------------------------------------

struct CopyCase {
    const char* name;
    ToolKind tool;
    Language language;
    int view;
    int selectRow;  // -1: none
    int command;
    std::u16string clipboard;
};

class Copy : public ClipboardTest, public testing::WithParamInterface<CopyCase> {};

// The view is switched before the row is selected, so that the selection applies to the table
// being copied. A selection in the input list does not narrow a report copy: both report cases
// select input row 0 and still expect the whole report.
TEST_P(Copy, PutsTitlesAndCellsAsStoredOnTheClipboard) {
    const CopyCase& c = GetParam();
    OpenMainWindow(c.tool, c.language);
    if (c.view == 1) SendCommand(CommandShowSecondary);
    SelectRowOrNone(c.selectRow);
    if (c.selectRow < 0) SelectRowOrNone(-1);
    SendCommand(c.command);
    EXPECT_EQ(ClipboardText(Shown()), c.clipboard);
}

// Figures come out as plain digits, without the grouping a list may show: for A4 paper 6 packs of
// 5 make 30, and 30 at 2400 is 72000. Folders need 36 and have 14, so the missing 22 is rounded up
// to 2 packs of 12, which gives 24 and, at 350, 8400. The payments case keeps both P3 rows, since
// copying drops no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Lists, Copy,
    testing::Values(
        CopyCase{"selected_row", ToolKind::Stock, Language::English, 0, 1, CommandCopyInput,
                 StockTitles + u"Pens\t82\t7\t5\t10\t180\r\n"},
        CopyCase{"table_whatever_is_selected", ToolKind::Stock, Language::English, 0, 1,
                 CommandCopyInputTable,
                 StockTitles + u"A4 paper\t26\t8\t4\t5\t2400\r\nPens\t82\t7\t5\t10\t180\r\n"
                               u"Folders\t14\t6\t3\t12\t350\r\n"},
        CopyCase{"whole_table_in_view", ToolKind::Payments, Language::Russian, 1, -1,
                 CommandCopyInput,
                 u"Код платежа\t№ счёта\tСумма, ₸\r\nP1\t101\t50000\r\nP2\t101\t35000\r\n"
                 u"P3\t102\t30000\r\nP3\t102\t30000\r\nP4\t103\t30000\r\nP5\t109\t7000\r\n"},
        CopyCase{"report_ungrouped", ToolKind::Stock, Language::Russian, 0, 0, CommandCopyReport,
                 u"Товар\tНужно, шт.\tУпаковок\tЗаказать, шт.\tСумма, ₸\r\n"
                 u"Бумага А4\t56\t6\t30\t72000\r\nРучки\t56\t0\t0\t0\r\n"
                 u"Папки\t36\t2\t24\t8400\r\n"},
        CopyCase{"report_without_timeline", ToolKind::Plan, Language::Kazakh, 0, 0,
                 CommandCopyReport,
                 u"Код\tТапсырма\tАлғашқы күн\tСоңғы күн\tУақыт қоры, күн\r\n"
                 u"A\tБриф\t1\t2\t0\r\nB\tДизайн\t3\t6\t0\r\nC\tМәтіндер\t3\t5\t6\r\n"
                 u"D\tӘзірлеу\t7\t11\t0\r\nE\tІске қосу\t12\t12\t0\r\n"}),
    [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// The report list copies like the input list: its selected row, or with
// Ctrl+Shift+C and the menu's "Copy table" the whole report.
TEST_F(ClipboardTest, TheReportListCopiesItsSelectedRowOrTheTable) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    const std::u16string titles = u"Product\tTarget units\tPacks\tOrder units\tCost, \u20B8\r\n";
    const std::u16string table =
        titles + u"A4 paper\t56\t6\t30\t72000\r\nPens\t56\t0\t0\t0\r\nFolders\t36\t2\t24\t8400\r\n";
    SendCommand(CommandCopyReport);
    EXPECT_EQ(ClipboardText(Shown()), table);  // no report row selected
    Shown().reportList.select(1);
    SendCommand(CommandCopyReport);
    EXPECT_EQ(ClipboardText(Shown()), titles + u"Pens\t56\t0\t0\t0\r\n");
    // Row 1 is still selected here, so this shows that the table command ignores the selection.
    SendCommand(CommandCopyReportTable);
    EXPECT_EQ(ClipboardText(Shown()), table);
}

// ---- Paste -----------------------------------------------------------------

struct PasteCase {
    const char* name;
    std::u16string clipboard;
    int selectRow;
    // Where the first pasted row lands: one below the selected row, or the old row count when none
    // is selected.
    int selectedAfter;
    std::vector<std::u16string> namesAfter;
};

class Paste : public ClipboardTest, public testing::WithParamInterface<PasteCase> {};

// One change: rows, report, title and status follow, the first pasted row is selected.
TEST_P(Paste, SpreadsheetRowsGoInAfterTheSelectedRow) {
    const PasteCase& c = GetParam();
    OpenMainWindow(ToolKind::Stock, Language::English);
    SelectRowOrNone(c.selectRow);
    PutOnClipboard(Shown(), c.clipboard);
    MessageBoxCatcher boxes;
    SendCommand(CommandPaste);
    EXPECT_TRUE(boxes.boxes().empty());
    // Read from the list control rather than the document, so a missing refresh fails as well.
    std::vector<std::u16string> names;
    for (int row = 0; row < ListRowCount(InputList); ++row)
        names.push_back(ListCell(InputList, row, 0));
    EXPECT_EQ(names, c.namesAfter);
    EXPECT_EQ(ListRowCount(ReportList), static_cast<int>(c.namesAfter.size()));
    EXPECT_EQ(Shown().selectedRow(), c.selectedAfter);
    EXPECT_EQ(Title(), u"* Inventory and purchasing" + Suffix);
    EXPECT_EQ(ShownSession().status(), u"Unsaved changes");
    // One undo takes back the whole paste, however many rows it had, and with it the mark in the
    // title.
    SendCommand(CommandUndo);
    EXPECT_EQ(ListRowCount(InputList), 3);
    EXPECT_EQ(Title(), u"Inventory and purchasing   ·   Example data" + Suffix);
}

// The first case has row 0 selected, so its two rows land at 1 and 2. The second has titles in
// Russian while the window is in English, LF line ends and no final one. The third selects
// nothing, so its row is appended at 3.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, Paste,
    testing::Values(
        PasteCase{"titles_crlf_after_first",
                  StockTitles + u"Тұз\t10\t2\t3\t5\t90\r\nRice\t0\t1\t2\t4\t700\r\n",
                  0,
                  1,
                  {u"A4 paper", u"Тұз", u"Rice", u"Pens", u"Folders"}},
        PasteCase{
            "russian_titles_lf_no_end",
            u"Товар\tОстаток, шт.\tРасход в день\tПоставка, дней\tВ упаковке, шт.\tЦена за шт., ₸\n"
            u"Rice\t0\t1\t2\t4\t700",
            2,
            3,
            {u"A4 paper", u"Pens", u"Folders", u"Rice"}},
        PasteCase{"no_titles_no_selection",
                  u"Rice\t0\t1\t2\t4\t700\n",
                  -1,
                  3,
                  {u"A4 paper", u"Pens", u"Folders", u"Rice"}}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// Text that LibreOffice Calc wrote for a range of a real book (see
// data/make-calc-fixture): its title row, Kazakh names and numbers as shown.
TEST_F(ClipboardTest, RowsCopiedFromASpreadsheetPasteToTheSameRows) {
    OpenMainWindow(ToolKind::Stock, Language::Russian);
    // Clears the sample, so that the table afterwards holds the pasted rows alone.
    SendCommand(CommandNew);
    std::u16string path = u"Z:";
    // Builds a Windows path from a slash path. Bytes are widened one by one, which is right for
    // ASCII names.
    for (const char c : std::string(AMBREL_UI_TEST_DATA "/stock-book-calc.tsv")) {
        path += c == '/' ? u'\\' : static_cast<char16_t>(c);
    }
    PutOnClipboard(Shown(), utf8ToUtf16(FileStore::readAll(path)));
    SendCommand(CommandPaste);
    EXPECT_EQ(ShownSession().document().primary,
              (Table{{"Қағаз А4", "1200", "80", "4", "500", "2400"},
                     {"Ручки «Эко»", "82", "7", "5", "10", "180"},
                     {"Өшіргіш", "0", "3", "2", "24", "1250000"}}));
    EXPECT_EQ(ListCell(InputList, 2, 0), u"Өшіргіш");
    EXPECT_EQ(ListRowCount(ReportList), 3);
}

TEST_F(ClipboardTest, RefusedPasteNamesTheLineAndChangesNothing) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    const Document before = ShownSession().document();
    const std::u16string title = Title(), status = ShownSession().status();
    PutOnClipboard(Shown(), u"Rice\t0\t1\t2\t4\t700\r\nSalt\t1,5\t1\t2\t4\t700\r\n");
    MessageBoxCatcher boxes({IDOK});
    SendCommand(CommandPaste);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, u"Inventory and purchasing");
    EXPECT_EQ(boxes.boxes()[0].text,
              u"Clipboard line 2:\nOn hand\nEnter a whole number without a sign or fraction, "
              u"such as 1 234 or 1 234,00.");
    EXPECT_EQ(ShownSession().document(), before);
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(ShownSession().status(), status);
    // A refused paste must not leave an empty step in the history.
    EXPECT_FALSE(CommandEnabled(Shown(), CommandUndo));
}

TEST_F(ClipboardTest, AnAmbiguousPastedNumberIsAskedOnce) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    PutOnClipboard(Shown(), u"7\t2,000\r\n8\t12,500\r\n");
    const std::size_t rows = ShownSession().document().primary.size();
    // No chooses the last reading offered, 2, so the comma is a decimal mark for the whole paste.
    // The second line then becomes 12.5, which is not a whole number and brings up the second box.
    MessageBoxCatcher boxes({IDNO, IDOK});
    SendCommand(CommandPaste);
    // Read with the comma as decimal mark, 12,500 is a fraction: refused, nothing changes.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text,
              u"Clipboard line 1:\nThe number “2,000” can be read two ways. How is it meant? "
              u"Every such number is read the same way.");
    EXPECT_EQ(boxes.boxes()[0].labels, (std::vector<std::u16string>{u"Cancel", u"2 000", u"2"}));
    EXPECT_EQ(boxes.boxes()[1].text.substr(0, 18), u"Clipboard line 2:\n");
    EXPECT_EQ(ShownSession().document().primary.size(), rows);

    // Yes chooses 2 000. The same answer covers 12,500, read as 12500, so one box is enough and
    // both rows go in.
    MessageBoxCatcher grouping({IDYES});
    SendCommand(CommandPaste);
    ASSERT_EQ(grouping.boxes().size(), 1u);
    EXPECT_EQ(ShownSession().document().primary.size(), rows + 2);
}

TEST_F(ClipboardTest, PasteAtTheRowLimitIsRefused) {
    OpenMainWindow(ToolKind::Plan, Language::English);
    std::string tasks;
    for (int i = 0; i < 99; ++i) tasks += "T" + std::to_string(i) + "\tTask\t1\t-\n";
    ShownSession().load(tasks, u"", false);
    PutOnClipboard(Shown(), u"X\tMore\t1\t-\r\nY\tMore\t1\t-\r\n");
    MessageBoxCatcher boxes({IDOK});
    SendCommand(CommandPaste);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"Clipboard line 2:\nThe table is full.");
    EXPECT_EQ(ShownSession().document().primary.size(), 99u);
    EXPECT_FALSE(ShownSession().dirty());
}

TEST_F(ClipboardTest, PlanRowsKeepTheirIdsAndARepeatedIdIsRefused) {
    OpenMainWindow(ToolKind::Plan, Language::English);
    PutOnClipboard(Shown(), u"F\tReview\t2\tE\r\n");
    // The pasted row lands at index 1, below the first row, and may refer to E although E comes
    // later in the table.
    SendCommand(CommandPaste);
    EXPECT_EQ(ShownSession().document().primary[1], (Row{"F", "Review", "2", "E"}));
    EXPECT_EQ(ListRowCount(ReportList), 6);
    PutOnClipboard(Shown(), u"A\tAgain\t1\t-\r\n");
    MessageBoxCatcher boxes({IDOK});
    SendCommand(CommandPaste);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"Clipboard line 1:\nThis name or ID already exists.\nA");
    EXPECT_EQ(ShownSession().document().primary.size(), 6u);
}

// Nothing of a refused paste is in the list to highlight: the message names
// the clipboard line of the task it names.
TEST_F(ClipboardTest, ARefusedPastedCycleNamesTheLineOfItsTask) {
    OpenMainWindow(ToolKind::Plan, Language::Russian);
    const Document before = ShownSession().document();
    PutOnClipboard(Shown(), u"Z\tПроверка\t1\tE\r\nX\tТекст\t2\tY\r\nY\tВычитка\t1\tX\r\n");
    MessageBoxCatcher boxes({IDOK});
    SendCommand(CommandPaste);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              u"Строка 2 в буфере обмена:\n" + text(Language::Russian, TextId::Cycle) + u"\nX");
    EXPECT_EQ(ShownSession().document(), before);
}

TEST_F(ClipboardTest, PaymentsPasteIntoTheTableInView) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    SendCommand(CommandShowSecondary);
    PutOnClipboard(Shown(), u"Payment ID\tInvoice ID\tAmount, ₸\r\nP9\t103\t1000\r\n");
    // With nothing selected the row is appended: the six payments take 0 to 5, so it lands at 6.
    // The other table keeps its three rows.
    SelectRowOrNone(-1);
    SendCommand(CommandPaste);
    EXPECT_EQ(ShownSession().document().secondary.back(), (Row{"P9", "103", "1000"}));
    EXPECT_EQ(ShownSession().document().primary.size(), 3u);
    EXPECT_EQ(ShownSession().view(), 1);
    EXPECT_EQ(Shown().selectedRow(), 6);
}

TEST_F(ClipboardTest, NoTextOnTheClipboardDoesNothing) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    ClearClipboard();
    MessageBoxCatcher boxes;
    SendCommand(CommandPaste);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(ShownSession().dirty());
    EXPECT_FALSE(CommandEnabled(Shown(), CommandPaste));
}

// ---- Undo and redo ---------------------------------------------------------

// A file beside the test's others, removed afterwards.
class UndoRedo : public ClipboardTest {
  protected:
    void SetUp() override {
        ClipboardTest::SetUp();
        // GetTempPathW ends its result with a backslash, so the file name can follow directly.
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        path_ = reinterpret_cast<const char16_t*>(temp);
        // The process id keeps test processes running side by side from using the same file.
        for (const char c : "ambrel-undo-" + std::to_string(GetCurrentProcessId()) + ".tsv") {
            path_ += static_cast<char16_t>(c);
        }
    }
    void TearDown() override {
        DeleteFileW(Wide(path_));
        ClipboardTest::TearDown();
    }
    std::u16string path_;
};

// A snapshot held by value, so that later edits do not change it; equality covers all three parts.
struct ShownState {
    Document document;
    std::u16string title;
    std::u16string status;
    bool operator==(const ShownState&) const = default;
};

ShownState Now() { return {ShownSession().document(), Title(), ShownSession().status()}; }

// Add fills all six fields, 300 to 305, with the value first and 1 in the rest; Edit changes the
// one field and leaves the others as the row has them. The assertion ends this helper alone, so
// the calling test goes on after a dialog that never opened.
void EditInDialog(int command, const std::u16string& caption, int field,
                  const std::u16string& value) {
    ASSERT_TRUE(WithDialog(command, caption, [&](HWND dialog) {
        for (int i = 0; i < 6; ++i) {
            if (i == field || command == CommandAddRow) {
                SetItemText(dialog, 300 + i, i == 0 ? value : u"1");
            }
        }
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    }));
}

// Through add, edit, delete, paste and save; every state shows again exactly,
// and the saved point clears the changed mark.
TEST_F(UndoRedo, StepThroughEveryKindOfChangeAndTheSavedPoint) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    // Entry 0 is the sample, then one snapshot follows each change: add, edit, delete, paste. Rows
    // go 3, 4, 4, 3, 4.
    std::vector<ShownState> states{Now()};
    EXPECT_EQ(states[0].title, u"Inventory and purchasing   ·   Example data" + Suffix);

    EditInDialog(CommandAddRow, u"Add   \u00B7   Product", 0, u"Ink");
    states.push_back(Now());
    SelectRowOrNone(0);
    EditInDialog(CommandEditRow, u"Edit   \u00B7   Product", 0, u"Paper");
    states.push_back(Now());
    SelectRowOrNone(1);
    {
        MessageBoxCatcher boxes({IDYES});
        SendCommand(CommandDeleteRow);
    }
    states.push_back(Now());
    PutOnClipboard(Shown(), u"Rice\t0\t1\t2\t4\t700\r\n");
    SendCommand(CommandPaste);
    states.push_back(Now());
    ASSERT_EQ(ShownSession().document().primary.size(), 4u);
    ASSERT_TRUE(WithDialog(CommandSave, u"Save TSV", [&](HWND dialog) {
        SetItemText(dialog, 1148, path_);
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    }));
    const std::u16string name = path_.substr(path_.rfind(u'\\') + 1);
    // The save is no step of its own: the last snapshot's document is the one saved, and undo from
    // here goes straight to the state before the paste.
    const ShownState saved{ShownSession().document(),
                           u"Inventory and purchasing   ·   " + name + Suffix,
                           u"File saved   ·   " + name};
    EXPECT_EQ(Now(), saved);
    for (std::size_t i = 1; i < states.size(); ++i) {
        EXPECT_EQ(states[i].title, u"* Inventory and purchasing" + Suffix);
        EXPECT_EQ(states[i].status, u"Unsaved changes");
    }

    // Back to the start, all away from the saved point; the path stays in the title.
    for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
        // With five snapshots i runs from 3 to 0. It is signed, so that the condition can turn
        // false after 0.
        SendCommand(CommandUndo);
        EXPECT_EQ(ShownSession().document(), states[i].document) << i;
        EXPECT_TRUE(ShownSession().dirty()) << i;
        EXPECT_EQ(Title(), u"* Inventory and purchasing   ·   " + name + Suffix) << i;
        EXPECT_EQ(ShownSession().status(), u"Unsaved changes") << i;
    }
    EXPECT_FALSE(CommandEnabled(Shown(), CommandUndo));
    SendCommand(CommandUndo);
    EXPECT_EQ(ShownSession().document(), states[0].document);

    // Forward to the saved point, which clears the mark and asks nothing on New.
    for (std::size_t i = 1; i < states.size(); ++i) SendCommand(CommandRedo);
    EXPECT_EQ(Now(), saved);
    EXPECT_FALSE(ShownSession().dirty());
    EXPECT_FALSE(CommandEnabled(Shown(), CommandRedo));
    // One step off the saved point sets the mark again, and one step back clears it.
    SendCommand(CommandUndo);
    EXPECT_EQ(Title(), u"* Inventory and purchasing   ·   " + name + Suffix);
    SendCommand(CommandRedo);
    {
        MessageBoxCatcher boxes;
        SendCommand(CommandNew);
        EXPECT_TRUE(boxes.boxes().empty());
    }
    // New starts a new history.
    EXPECT_FALSE(CommandEnabled(Shown(), CommandUndo));
}

TEST_F(UndoRedo, UndoRestoresTheViewAndTheSelection) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    SendCommand(CommandShowSecondary);
    SelectRowOrNone(4);
    {
        MessageBoxCatcher boxes({IDYES});
        SendCommand(CommandDeleteRow);
    }
    // Leaves the table of the deletion, so that undo has a view to restore as well as a row.
    SendCommand(CommandShowPrimary);
    SendCommand(CommandUndo);
    EXPECT_EQ(ShownSession().view(), 1);
    EXPECT_EQ(ListRowCount(InputList), 6);
    EXPECT_EQ(Shown().selectedRow(), 4);
    EXPECT_FALSE(ShownSession().dirty());
    EXPECT_EQ(Title(), u"Payment reconciliation   ·   Example data" + Suffix);
}

// The guards of the other commands: nothing happens inside a refresh or while
// a message box is open.
TEST_F(UndoRedo, KeysDoNothingWhileRefreshingOrUnderAMessageBox) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    // Makes one step that empties the table, so a working undo would show three rows at once.
    ShownSession().commit(Document{}, -1);
    // Stands for a refresh in progress; it must be cleared again before the undo that is meant to
    // work.
    Shown().refreshing = true;
    SendCommand(CommandUndo);
    Shown().refreshing = false;
    EXPECT_TRUE(ShownSession().document().primary.empty());

    SendCommand(CommandUndo);
    ASSERT_EQ(ShownSession().document().primary.size(), 3u);
    Document underTheBox;
    // Redo would empty the table, so three rows seen under the box show that it was ignored. The
    // box belongs to Delete and is declined, which leaves the rows and the redo step in place.
    ModalDriver driver([&] {
        HWND box = FindDialog(u"Inventory and purchasing");
        if (!box) return false;
        SendCommand(CommandRedo);
        underTheBox = ShownSession().document();
        PostMessageW(box, WM_COMMAND, IDNO, 0);
        return true;
    });
    SendCommand(CommandDeleteRow);
    PumpMessages();
    EXPECT_EQ(underTheBox.primary.size(), 3u);
    EXPECT_EQ(ShownSession().document().primary.size(), 3u);
    EXPECT_TRUE(CommandEnabled(Shown(), CommandRedo));
}

// The enum value serves as the index in the language box, so the two must keep the same order.
// CB_SETCURSEL does not notify the parent, so the change is reported by hand.
void SwitchLanguage(Language language) {
    HWND box = Shown().Control(LanguageBox);
    SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(language), 0);
    SendMessageW(MainHandle(), WM_COMMAND, MAKEWPARAM(LanguageBox, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box));
}

void PressControlKey(UINT key) {
    PressKey(Shown().Control(InputList), WM_KEYDOWN, key, true, false);
}

// What the window shows of the untouched sample in the language in force.
void ExpectTheSampleShown() {
    // The expected name is parsed from the current profile's own sample, so one helper works for
    // all languages.
    const Session& session = ShownSession();
    const std::u16string label = Text(TextId::Sample);
    EXPECT_EQ(Title(), Joined(session.profile().windowTitle, label) + Suffix);
    EXPECT_EQ(session.status(), label);
    EXPECT_EQ(
        ListCell(InputList, 0, 0),
        utf8ToUtf16(
            TsvReader::parse(session.rules(), session.profile().sampleTsv).primary.at(0).at(0)));
}

// An edit, a switch, Ctrl+Z: the sample of the new language, and the edit
// still to redo after another switch; from every language.
TEST_F(UndoRedo, LanguageSwitchKeepsEveryStepAndTheSampleFollowsIt) {
    for (const Language start : {Language::Russian, Language::Kazakh, Language::English}) {
        // Adding 1 and 2 modulo 3 gives the two other languages: from value 2 they are 0 and 1.
        const Language second = static_cast<Language>((static_cast<int>(start) + 1) % 3);
        const Language third = static_cast<Language>((static_cast<int>(start) + 2) % 3);
        OpenMainWindow(ToolKind::Stock, start);
        SelectRowOrNone(0);
        EditInDialog(CommandEditRow,
                     Joined(Text(TextId::Edit), ShownSession().profile().inputColumns[0][0]), 0,
                     u"Ink");
        ASSERT_EQ(ListCell(InputList, 0, 0), u"Ink");
        const Document edited = ShownSession().document();

        SwitchLanguage(second);
        EXPECT_EQ(ListCell(InputList, 0, 0), u"Ink");
        PressControlKey('Z');
        ExpectTheSampleShown();
        // The switch has added no step of its own: the single edit was all there was to undo.
        EXPECT_FALSE(CommandEnabled(Shown(), CommandUndo));

        SwitchLanguage(third);
        ExpectTheSampleShown();
        ASSERT_TRUE(CommandEnabled(Shown(), CommandRedo));
        PressControlKey('Y');
        // The redone row keeps the text typed in the first language, while the title and status
        // follow the third.
        EXPECT_EQ(ShownSession().document(), edited);
        EXPECT_EQ(Title(), u"* " + ShownSession().profile().windowTitle + Suffix);
        EXPECT_EQ(ShownSession().status(), Text(TextId::Changed));
        PressControlKey('Z');
        ExpectTheSampleShown();
    }
}

// ---- Keys ----------------------------------------------------------------

const std::u16string Preset = u"Rice\t0\t1\t2\t4\t700\r\n";

struct KeyPress {
    const char* name;
    UINT message;
    UINT key;
    bool control, shift;
    int targetId;
    std::size_t rowsAfter;     // after one change to 2 rows was made
    std::u16string clipboard;  // afterwards (the test puts Preset there first)
};

class EditKeys : public ClipboardTest, public testing::WithParamInterface<KeyPress> {};

// One key message through the real message loop.
TEST_P(EditKeys, RunTheirCommandThroughTheMessageLoop) {
    const KeyPress& press = GetParam();
    OpenMainWindow(ToolKind::Stock, Language::English);
    Document two = ShownSession().document();
    // Taking off the last row makes one step to undo and leaves two rows. Three rows afterwards
    // therefore mean an undo or a paste; two mean that neither ran. Row 0 is selected for copying.
    two.primary.pop_back();
    ShownSession().commit(two, 0);
    PutOnClipboard(Shown(), Preset);
    // Focus and target are the same window, since some keys act by the list they are pressed in.
    HWND target = press.targetId ? Shown().Control(press.targetId) : MainHandle();
    SetFocus(target);
    PressKey(target, press.message, press.key, press.control, press.shift);
    EXPECT_EQ(ShownSession().document().primary.size(), press.rowsAfter);
    EXPECT_EQ(ClipboardText(Shown()), press.clipboard);
}

// One row, because row 0 is selected in the input list.
const std::u16string FirstRow = StockTitles + u"A4 paper\t26\t8\t4\t5\t2400\r\n";

// Ctrl+Z works even in the language box, while copying there leaves Preset in place. Ctrl+Shift+Z
// and Ctrl+Y change nothing, the latter because nothing has been undone. Copying in the report
// gives the whole report, as no row is selected there; pasting there is ignored.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditKeys,
    testing::Values(
        KeyPress{"CtrlZ", WM_KEYDOWN, 'Z', true, false, 0, 3, Preset},
        KeyPress{"CtrlZInTheLanguageBox", WM_KEYDOWN, 'Z', true, false, LanguageBox, 3, Preset},
        KeyPress{"CtrlShiftZ", WM_KEYDOWN, 'Z', true, true, InputList, 2, Preset},
        KeyPress{"CtrlY", WM_KEYDOWN, 'Y', true, false, InputList, 2, Preset},
        KeyPress{"CtrlC", WM_KEYDOWN, 'C', true, false, InputList, 2, FirstRow},
        KeyPress{"CtrlCInTheReport", WM_KEYDOWN, 'C', true, false, ReportList, 2,
                 u"Product\tTarget units\tPacks\tOrder units\tCost, ₸\r\n"
                 u"A4 paper\t56\t6\t30\t72000\r\nPens\t56\t0\t0\t0\r\n"},
        KeyPress{"CtrlCElsewhere", WM_KEYDOWN, 'C', true, false, LanguageBox, 2, Preset},
        KeyPress{"CtrlV", WM_KEYDOWN, 'V', true, false, InputList, 3, Preset},
        KeyPress{"CtrlVInTheReport", WM_KEYDOWN, 'V', true, false, ReportList, 2, Preset}),
    [](const testing::TestParamInfo<KeyPress>& info) { return std::string(info.param.name); });

}  // namespace
