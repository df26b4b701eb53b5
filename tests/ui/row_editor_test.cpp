/*
 * Drives the row editor through a real main window and checks what it leaves in the session and
 * the lists. The dialog tests open a window on its sample data, work on the dialog in a callback
 * that types into fields and sends IDOK or a cancelling message, and compare the results once the
 * dialog is done. Controls are addressed by number: fields from 300 and labels from 500, both
 * offset by column, and the hint at 550. Where a refusal is expected, the message box catcher is
 * set up before the dialog opens.
 */
#include "ui/row_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_steps.h"
#include "document/user_message.h"
#include "model/document.h"
#include "text/tool_profiles.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

using namespace ui_test;

namespace {

// LVM_GETITEMRECT reads the wanted part from the rectangle's left member and then overwrites it
// with the result, so left must be set before the call. The click lands 5 pixels inside the row at
// half its height: a row from 20 to 40 is hit at 30. Windows delivers a double click as down, up,
// double click, up, and the messages keep that order.
void DoubleClickInputRow(int row) {
    HWND list = Shown().Control(InputList);
    RECT item{};
    item.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
    const LPARAM point = MAKELPARAM(item.left + 5, (item.top + item.bottom) / 2);
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(list, WM_LBUTTONUP, 0, point);
    SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    SendMessageW(list, WM_LBUTTONUP, 0, point);
}

// IsWindow comes first because an accepted dialog may already be destroyed when this is asked.
bool Visible(HWND dialog) { return IsWindow(dialog) && IsWindowVisible(dialog); }

TEST(RowEditor, DoubleClickEditsAProductAndTheWindowFollows) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    bool opened = false;
    // The driver has to exist before the double click that opens the dialog. Its callback returns
    // false until the dialog is found and true once IDOK has been sent; what it saw is kept in
    // opened and checked outside.
    ModalDriver driver([&] {
        HWND dialog = FindDialog(Joined(u"Edit", u"Product"));
        if (!dialog) return false;
        opened = ItemText(dialog, 300) == u"A4 paper" && ItemText(dialog, 301) == u"26";
        SetItemText(dialog, 301, u" 6 ");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        return true;
    });
    DoubleClickInputRow(0);
    PumpMessages();
    ASSERT_TRUE(driver.finished());
    EXPECT_TRUE(opened);

    // On hand 6 of a target of 56 in packs of 5: 10 packs, 50 units, 120 000.
    EXPECT_EQ(ShownSession().document().primary[0][1], "6");
    EXPECT_EQ(ListCell(InputList, 0, 1), u"6");
    EXPECT_EQ(ListCell(ReportList, 0, 2), u"10");
    EXPECT_EQ(ListCell(ReportList, 0, 4), u"120,000");
    // The report keeps plain digits, as in 128400, while the list cell above shows 120,000:
    // grouping belongs to the display only.
    EXPECT_EQ(ShownSession().report().totals, (Row{"128400", "2", "74"}));
    EXPECT_EQ(ShownSession().status(), Text(TextId::Changed));
    EXPECT_TRUE(ShownSession().dirty());
    EXPECT_FALSE(ShownSession().sample());
    EXPECT_EQ(WindowText(MainHandle()), u"* Inventory and purchasing   \u2014   Амбрел-1");
    EXPECT_EQ(Shown().selectedRow(), 0);
    EXPECT_TRUE(InputListFocusedUnlessInactive());
}

struct RefusalCase {
    const char* name;
    int command;
    std::u16string caption;
    // The control ID itself, such as 304. RefusedField below holds a column index instead, to
    // which 300 is added.
    int field;
    std::u16string typed;
    std::u16string message;
};

class RowEditorRefusal : public testing::TestWithParam<RefusalCase> {};

// A refused Apply must show exactly one message box and leave the dialog, the typed text and the
// document as they were. Visibility and text are read inside the callback, right after Apply,
// while the dialog can still be asked.
TEST_P(RowEditorRefusal, KeepsTheDialogOpenWithTheInput) {
    const RefusalCase& refusal = GetParam();
    OpenMainWindow(ToolKind::Stock, Language::English);
    const Document before = ShownSession().document();
    MessageBoxCatcher boxes({IDOK});
    bool openAfterApply = false;
    std::u16string kept;
    EXPECT_TRUE(WithDialog(refusal.command, refusal.caption, [&](HWND dialog) {
        SetItemText(dialog, refusal.field, refusal.typed);
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        openAfterApply = Visible(dialog);
        kept = ItemText(dialog, refusal.field);
    }));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, refusal.message);
    EXPECT_EQ(boxes.boxes()[0].caption, u"Inventory and purchasing");
    EXPECT_TRUE(openAfterApply);
    EXPECT_EQ(kept, refusal.typed);
    EXPECT_EQ(ShownSession().document(), before);
    EXPECT_FALSE(ShownSession().dirty());
    EXPECT_TRUE(ShownSession().sample());
}

// 49 characters is one over the limit of 48, 0 is one under the lowest pack size and 400 lies
// beyond 365. Control 304 is column 4, units per pack. The name field itself takes 96 characters,
// as RowEditorNewRow checks, so a name that is too long is caught on Apply and not while typing.
INSTANTIATE_TEST_SUITE_P(
    Stock, RowEditorRefusal,
    testing::Values(
        RefusalCase{"NameOf49Characters", CommandEditRow, u"Edit   \u00B7   Product", 300,
                    std::u16string(49, u'x'), u"Enter a name of up to 48 characters."},
        RefusalCase{"PackSizeZero", CommandEditRow, u"Edit   \u00B7   Product", 304, u"0",
                    u"Units per pack\nEnter a whole number in the range 1\u201399999."},
        RefusalCase{"SafetyDays400", CommandSafetyDays, u"Safety stock in days", 300, u"400",
                    u"Safety days\nEnter a whole number in the range 0\u2013365."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

struct RefusedField {
    const char* name;
    ToolKind tool;
    int command;  // CommandShowSecondary: edit the first payment
    int field;
    std::u16string typed;
    int focused;  // the field that gets the focus
};

// GoogleTest finds this through the argument's type and prints the case name instead of the bytes
// of the struct.
void PrintTo(const RefusedField& c, std::ostream* out) { *out << c.name; }

class RowEditorRefusedField : public testing::TestWithParam<RefusedField> {};

// The field the message is about gets the focus, its whole text selected.
TEST_P(RowEditorRefusedField, GetsTheFocusWithItsTextSelected) {
    const RefusedField& c = GetParam();
    OpenMainWindow(c.tool, Language::English);
    int command = c.command;
    std::u16string item = c.tool == ToolKind::Stock  ? u"Product"
                          : c.tool == ToolKind::Plan ? u"Task"
                                                     : u"Invoice";
    // In the payment cases the command only switches the view; the dialog is then opened by
    // CommandEditRow, and the caption has to name a payment.
    if (command == CommandShowSecondary) {
        SendCommand(CommandShowSecondary);
        command = CommandEditRow;
        item = u"Payment";
    }
    const std::u16string caption =
        command == CommandSafetyDays ? u"Safety stock in days" : Joined(u"Edit", item);
    MessageBoxCatcher boxes({IDOK});
    HWND focus = nullptr, expected = nullptr;
    // start begins at 1, so the later check for 0 passes only if EM_GETSEL has really filled it
    // in.
    DWORD start = 1, end = 0;
    std::u16string text;
    EXPECT_TRUE(WithDialog(command, caption, [&](HWND dialog) {
        // The focus starts elsewhere: on the first field, or the Apply button.
        SetFocus(GetDlgItem(dialog, c.focused == 0 ? IDOK : 300));
        SetItemText(dialog, 300 + c.field, c.typed);
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        focus = GetFocus();
        expected = GetDlgItem(dialog, 300 + c.focused);
        SendMessageW(expected, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        text = WindowText(expected);
    }));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(focus, expected) << std::string(boxes.boxes()[0].text.begin(),
                                              boxes.boxes()[0].text.end());
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, text.size());
}

// Each case expects the focus on the field it typed into. PaymentConflict renames P1 to P2: both
// belong to invoice 101, but with amounts of 50000 and 35000 they cannot pass as one payment
// entered twice. TaskCycle makes E a predecessor of the first task, while E itself waits for C and
// D, so the chain leads back to the first task.
INSTANTIATE_TEST_SUITE_P(
    Messages, RowEditorRefusedField,
    testing::Values(
        RefusedField{"StockName", ToolKind::Stock, CommandEditRow, 0, std::u16string(49, u'x'), 0},
        RefusedField{"StockRepeat", ToolKind::Stock, CommandEditRow, 0, u"Pens", 0},
        RefusedField{"StockRange", ToolKind::Stock, CommandEditRow, 4, u"0", 4},
        RefusedField{"SafetyDaysRange", ToolKind::Stock, CommandSafetyDays, 0, u"400", 0},
        RefusedField{"InvoiceRepeat", ToolKind::Payments, CommandEditRow, 0, u"102", 0},
        RefusedField{"InvoiceRange", ToolKind::Payments, CommandEditRow, 1, u"0", 1},
        RefusedField{"PaymentConflict", ToolKind::Payments, CommandShowSecondary, 0, u"P2", 0},
        RefusedField{"PaymentInvoiceId", ToolKind::Payments, CommandShowSecondary, 1, u"a b", 1},
        RefusedField{"TaskId", ToolKind::Plan, CommandEditRow, 0, u"a b", 0},
        RefusedField{"TaskName", ToolKind::Plan, CommandEditRow, 1, u"", 1},
        RefusedField{"TaskRange", ToolKind::Plan, CommandEditRow, 2, u"0", 2},
        RefusedField{"TaskRefs", ToolKind::Plan, CommandEditRow, 3, u"B,B", 3},
        RefusedField{"TaskMissing", ToolKind::Plan, CommandEditRow, 3, u"Z", 3},
        RefusedField{"TaskCycle", ToolKind::Plan, CommandEditRow, 3, u"E", 3}),
    [](const testing::TestParamInfo<RefusedField>& info) { return info.param.name; });

// Payments refer to an invoice by its ID, so renaming 101 to 110 has to rewrite the ID in P1 and
// P2 too, or they would point to an invoice that is gone. The third payment belongs to 102 and
// must stay as it is.
TEST(RowEditor, RenamingAnInvoiceMovesItsPayments) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    EXPECT_TRUE(WithDialog(CommandEditRow, u"Edit   \u00B7   Invoice", [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, 550), Text(TextId::Move));
        SetItemText(dialog, 300, u"110");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    }));
    const Table& payments = ShownSession().document().secondary;
    EXPECT_EQ(ShownSession().document().primary[0][0], "110");
    EXPECT_EQ(payments[0], (Row{"P1", "110", "50000"}));
    EXPECT_EQ(payments[1], (Row{"P2", "110", "35000"}));
    EXPECT_EQ(payments[2][1], "102");
    EXPECT_EQ(ListCell(ReportList, 0, 0), u"110");
}

// 102 is already taken by another invoice. Whole documents are compared, so a refused rename must
// not have moved the payments either.
TEST(RowEditor, RenamingAnInvoiceToAnExistingIdChangesNothing) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    const Document before = ShownSession().document();
    MessageBoxCatcher boxes({IDOK});
    bool openAfterApply = false;
    EXPECT_TRUE(WithDialog(CommandEditRow, u"Edit   \u00B7   Invoice", [&](HWND dialog) {
        SetItemText(dialog, 300, u"102");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        openAfterApply = Visible(dialog);
    }));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"This name or ID already exists.\n102");
    EXPECT_TRUE(openAfterApply);
    EXPECT_EQ(ShownSession().document(), before);
    EXPECT_FALSE(ShownSession().dirty());
}

// Column 3 lists the predecessors. Rows 1 and 2 named the first task and must now name X, or they
// would refer to an unknown task; the list C,D in row 4 does not mention it and stays.
TEST(RowEditor, RenamingATaskRenamesItInThePredecessorLists) {
    OpenMainWindow(ToolKind::Plan, Language::English);
    EXPECT_TRUE(WithDialog(CommandEditRow, u"Edit   \u00B7   Task", [](HWND dialog) {
        SetItemText(dialog, 300, u"X");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    }));
    const Table& tasks = ShownSession().document().primary;
    EXPECT_EQ(tasks[0][0], "X");
    EXPECT_EQ(tasks[1][3], "X");
    EXPECT_EQ(tasks[2][3], "X");
    EXPECT_EQ(tasks[4][3], "C,D");
    EXPECT_EQ(ListCell(ReportList, 0, 0), u"X");
    EXPECT_EQ(ShownSession().report().rows[0][0], "X");
}

struct NewRow {
    const char* name;
    ToolKind tool;
    int viewCommand;  // 0: stay in the first table
    std::u16string caption;
    std::vector<std::u16string> values;
    std::u16string hint;
    int lastLimit;
};

class RowEditorNewRow : public testing::TestWithParam<NewRow> {};

// Every field and its limit, the hint and the client size at 96 DPI; an
// applied new row is appended and selected.
TEST_P(RowEditorNewRow, OpensWithTheDefaultsAndAppends) {
    const NewRow& expected = GetParam();
    OpenMainWindow(expected.tool, Language::English);
    if (expected.viewCommand) SendCommand(expected.viewCommand);
    const int n = static_cast<int>(expected.values.size());
    // Counted after the view command, because the input list holds the rows of the table in view.
    const std::size_t rowsBefore = ListRowCount(InputList);
    std::vector<std::u16string> values, labels;
    RECT client{};
    std::u16string hint;
    LRESULT lastLimit = 0, firstLimit = 0;
    EXPECT_TRUE(WithDialog(CommandAddRow, expected.caption, [&](HWND dialog) {
        for (int i = 0; i < n; ++i) {
            values.push_back(ItemText(dialog, 300 + i));
            labels.push_back(ItemText(dialog, 500 + i));
        }
        hint = ItemText(dialog, 550);
        firstLimit = SendDlgItemMessageW(dialog, 300, EM_GETLIMITTEXT, 0, 0);
        lastLimit = SendDlgItemMessageW(dialog, 300 + n - 1, EM_GETLIMITTEXT, 0, 0);
        GetClientRect(dialog, &client);
        SetItemText(dialog, 300, u"N1");
        // n == 4 holds only for Task and adds 1, so the name goes into field 301 beside the ID N1
        // in 300. For Product, with six fields, New replaces N1 in field 300. In the Payments tool
        // the defaults of the other fields are enough.
        if (expected.tool != ToolKind::Payments) SetItemText(dialog, 300 + (n == 4), u"New");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    }));
    EXPECT_EQ(values, expected.values);
    const auto& columns = ShownSession().profile().inputColumns[ShownSession().view()];
    EXPECT_EQ(labels, std::vector<std::u16string>(columns.begin(), columns.end()));
    EXPECT_EQ(hint, expected.hint);
    EXPECT_EQ(firstLimit, 96);
    EXPECT_EQ(lastLimit, expected.lastLimit);
    EXPECT_EQ(client.right, 552);
    // Each field adds 43 pixels to a fixed 141: two invoice fields give 227, six product fields
    // 399.
    EXPECT_EQ(client.bottom, 43 * n + 141);
    EXPECT_EQ(static_cast<std::size_t>(ListRowCount(InputList)), rowsBefore + 1);
    EXPECT_EQ(Shown().selectedRow(), static_cast<int>(rowsBefore));
    EXPECT_TRUE(ShownSession().dirty());
}

// The payment's default invoice, 101, is the first one of the sample, so the new payment has a
// valid target. The predecessor list may hold 1800 characters, while the last fields of the other
// dialogs keep the limit of 96.
INSTANTIATE_TEST_SUITE_P(
    Tools, RowEditorNewRow,
    testing::Values(NewRow{"Product",
                           ToolKind::Stock,
                           0,
                           u"Add   \u00B7   Product",
                           {u"", u"0", u"1", u"1", u"1", u"0"},
                           u"Press Enter to save or Esc to cancel.",
                           96},
                    NewRow{"Invoice",
                           ToolKind::Payments,
                           0,
                           u"Add   \u00B7   Invoice",
                           {u"", u"1"},
                           u"Linked payments will follow the new invoice ID.",
                           96},
                    NewRow{"Payment",
                           ToolKind::Payments,
                           CommandShowSecondary,
                           u"Add   \u00B7   Payment",
                           {u"", u"101", u"1"},
                           u"Identical payments with the same code and invoice count only once.",
                           96},
                    NewRow{"Task",
                           ToolKind::Plan,
                           0,
                           u"Add   \u00B7   Task",
                           {u"", u"", u"1", u"-"},
                           u"List task IDs separated by commas, such as A,B. Use a dash for none.",
                           1800}),
    [](const testing::TestParamInfo<NewRow>& info) { return info.param.name; });

// The single value uses the same first field and label numbers as a row dialog. The sample's 3
// days give 8 x (3 + 4) = 56 units, the target in the double-click test, so the result below shows
// that the report was rebuilt with 7.
TEST(RowEditor, SafetyDaysAreTrimmedAndShownOnTheButton) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    EXPECT_TRUE(WithDialog(CommandSafetyDays, u"Safety stock in days", [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, 500), u"Safety days");
        EXPECT_EQ(ItemText(dialog, 300), u"3");
        SetItemText(dialog, 300, u" 7 ");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    }));
    EXPECT_EQ(ShownSession().document().safetyDays, "7");
    EXPECT_EQ(ControlText(CommandSafetyDays), u"Safety days   \u00B7   7");
    EXPECT_EQ(Shown().selectedRow(), 0);
    // A4 paper now needs 8 x (7 + 4) = 88 units.
    EXPECT_EQ(ListCell(ReportList, 0, 1), u"88");
}

// IDCANCEL is what Esc and a Cancel button send, WM_CLOSE what the close box leads to; both must
// drop the typed text. Each pass opens a new window, so the second way is not judged on what the
// first one left.
TEST(RowEditor, CancelAndTheCloseBoxChangeNothing) {
    for (UINT close : {UINT(WM_COMMAND), UINT(WM_CLOSE)}) {
        OpenMainWindow(ToolKind::Stock, Language::English);
        const Document before = ShownSession().document();
        EXPECT_TRUE(WithDialog(CommandEditRow, u"Edit   \u00B7   Product", [&](HWND dialog) {
            SetItemText(dialog, 300, u"Changed");
            SendMessageW(dialog, close, close == WM_COMMAND ? IDCANCEL : 0, 0);
        }));
        EXPECT_EQ(ShownSession().document(), before);
        EXPECT_TRUE(ShownSession().sample());
        EXPECT_FALSE(ShownSession().dirty());
        EXPECT_EQ(Shown().selectedRow(), 0);
        EXPECT_TRUE(InputListFocusedUnlessInactive());
    }
}

// The Add button is disabled in a payments view without invoices, so the editor is called
// directly, with -1 in place of a row index. It has to refuse by throwing; a normal return is
// reported as a failure.
TEST(RowEditor, PaymentsWithoutInvoicesCannotBeAdded) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    SendCommand(CommandNew);
    SendCommand(CommandShowSecondary);
    try {
        RowEditor::Open(Shown(), -1, RowEditor::Mode::Row);
        ADD_FAILURE() << "the editor opened";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusalText(refusal, ToolKind::Payments, Language::English),
                  u"Add an invoice first.");
    }
}

}  // namespace
