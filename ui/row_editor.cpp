/*
 * Runs the modal dialog that adds or edits a row of the table in view, or changes the safety days.
 * Open gathers labels, values and texts into an EditorRequest on its stack and passes its address
 * to the dialog, which creates its controls from it in WM_INITDIALOG and keeps the pointer for
 * later messages. Apply reads the fields into a copy of the document and commits that copy. Field
 * i, its label and its value share one index throughout, also in the control IDs.
 */
#include "ui/row_editor.h"

// windowsx.h needs the types of windows.h first.
#include <windowsx.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "codec/text_encoding.h"
#include "core/field_rules.h"
#include "document/apply_row.h"
#include "document/user_message.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/main_window.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

namespace {

// Labels and values run in parallel, and initialise reads a value for each label, so values must
// not be the shorter one. A negative row means a new row. The dialog stores only the address, so
// the request has to outlive it.
struct EditorRequest {
    MainWindow& window;
    RowEditor::Mode mode;
    int row;
    std::vector<std::u16string> labels;
    std::vector<Cell> values;
    std::u16string title;
    std::u16string hint;
};

// A bare dialog: no font, no items, no menu, the standard class and an empty
// title; every control and the real size come at WM_INITDIALOG.
struct alignas(4) EmptyDialogTemplate {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WORD title;
};
// The 18 bytes of DLGTEMPLATE and three 2-byte words make 24, so no padding comes between the
// fields, which the dialog manager reads as one packed block.
static_assert(sizeof(EmptyDialogTemplate) == 24);

// DS_SETFONT is absent, which is why no font data follows the title in the template.
constexpr DWORD dialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
static_assert(dialogStyle == 0x80C80880);

// Edits are numbered 300 + i and labels 500 + i. The hint at 550 leaves room for 50 labels before
// the IDs would collide.
constexpr int firstEditId = 300;
constexpr int firstLabelId = 500;
constexpr int hintId = 550;
// The count includes the terminating null, so at most 2048 units of text are read from a field.
constexpr int readUnits = 2049;

Row newRowValues(const Session& session, int view) {
    const Document& document = session.document();
    const InputTableRules& rules = session.rules().tables.at(static_cast<std::size_t>(view));
    Row row = rules.newRow;
    // A new payment starts with the key of the first primary row. This needs a non-empty primary
    // table, which Open checks for view 1 before it gets here.
    if (rules.invoiceColumn) row[*rules.invoiceColumn] = document.primary.front().front();
    return row;
}

EditorRequest prepareRequest(MainWindow& window, int rowIndex, RowEditor::Mode mode, int view) {
    const Session& session = window.session;
    const Language language = session.language();
    EditorRequest request{window, mode, rowIndex, {}, {}, {}, {}};
    // The safety days are edited as a single field and leave early, as neither the view nor the
    // row index matters for their content.
    if (mode == RowEditor::Mode::SafetyDays) {
        request.title = text(language, TextId::DaysLabel);
        request.labels = {text(language, TextId::Safety)};
        request.values = {session.document().safetyDays};
        request.hint = text(language, TextId::Days);
        return request;
    }
    const RowKindTexts texts = rowKindTexts(session.tool(), view);
    request.labels = session.profile().inputColumns.at(view);
    request.title = text(language, rowIndex < 0 ? TextId::Add : TextId::Edit) + detailSeparator +
                    text(language, texts.item);
    request.hint = text(language, texts.hint);
    // The values are copied into the request, so the dialog shows the row as it was when opened.
    request.values = rowIndex < 0 ? newRowValues(session, view) : TableInView(session)[rowIndex];
    return request;
}

// A field takes twice the longest name, so that a longer text is refused
// with its reason rather than cut; a predecessor list takes every other task's
// ID with the ", " a user may write between them.
int textLimit(const EditorRequest& request, int field) {
    const Session& session = request.window.session;
    // A table without a predecessor column holds an empty optional, which equals no field number,
    // so its fields get the ordinary limit.
    const bool predecessors =
        request.mode == RowEditor::Mode::Row &&
        session.rules().tables.at(static_cast<std::size_t>(session.view())).predecessorColumn ==
            static_cast<std::size_t>(field);
    // IDs are limited in UTF-8 bytes, while the edit control counts UTF-16 units. Text never has
    // more UTF-16 units than UTF-8 bytes, so the byte limit is large enough.
    constexpr std::size_t listUnits = PlanLimits::tasks * (IdLimits::bytes + 2);
    constexpr std::size_t fieldUnits = 2 * NameLimits::units;
    return static_cast<int>(predecessors ? listUnits : fieldUnits);
}

void placeDialog(const MainWindow& window, HWND dialog, int fieldCount) {
    // This is the client area: three fields give 43 * 3 + 141 = 270 units. The buttons end at 43 *
    // n + 123, leaving 18 units below them.
    RECT frame{0, 0, window.Scale(552), window.Scale(43 * fieldCount + 141)};
    // Adds the caption and borders to the scaled client size, because SetWindowPos takes the outer
    // size.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT owner{};
    GetWindowRect(window.handle, &owner);
    // Half the sum of the owner's edges is its centre, so subtracting the dialog's size before
    // halving centres the dialog over the main window.
    SetWindowPos(dialog, nullptr, (owner.left + owner.right - width) / 2,
                 (owner.top + owner.bottom - height) / 2, width, height, SWP_NOACTIVATE);
}

void initialise(HWND dialog, EditorRequest& request) {
    const MainWindow& window = request.window;
    const Language language = window.session.language();
    // Later messages find the request here. Until it is set the slot is zero, and DialogProc
    // ignores IDOK.
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&request));
    SetWindowTextW(dialog, Wide(request.title));
    SendMessageW(dialog, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(window.program.largeIcon));
    const int n = static_cast<int>(request.labels.size());
    placeDialog(window, dialog, n);

    for (int i = 0; i < n; ++i) {
        // Rows are 43 units apart: the first starts at 16, the second at 59. The hint and buttons
        // below use the same step times n, so a new step must be changed there and in placeDialog
        // too.
        const int top = 43 * i + 16;
        const HWND label = CreateChild(window, dialog, L"STATIC", firstLabelId + i,
                                       SS_NOPREFIX | SS_CENTERIMAGE, Wide(request.labels[i]), 0);
        SetControlFont(label, window.strongFont);
        MoveScaled(window, label, 18, top, 201, 31);

        const HWND edit =
            CreateChild(window, dialog, L"EDIT", firstEditId + i, WS_TABSTOP | ES_AUTOHSCROLL,
                        Wide(utf8ToUtf16(request.values[i])), WS_EX_CLIENTEDGE);
        // The limit holds for what the user enters, not for text already in the control, so a
        // longer existing value is not cut by it.
        Edit_LimitText(edit, textLimit(request, i));
        SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(window.Scale(6), window.Scale(6)));
        MoveScaled(window, edit, 225, top, 308, 29);
    }

    const HWND hint =
        CreateChild(window, dialog, L"STATIC", hintId, SS_NOPREFIX, Wide(request.hint), 0);
    SetControlFont(hint, window.smallFont);
    MoveScaled(window, hint, 19, 43 * n + 20, 514, 54);

    // The dialog manager turns Enter into the default button's IDOK and Esc into IDCANCEL, so the
    // keys take the same path as the clicks.
    const HWND apply = CreateChild(window, dialog, L"BUTTON", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON,
                                   Wide(text(language, TextId::Apply)), 0);
    MoveScaled(window, apply, 241, 43 * n + 88, 142, 35);
    const HWND cancel = CreateChild(window, dialog, L"BUTTON", IDCANCEL, WS_TABSTOP,
                                    Wide(text(language, TextId::Cancel)), 0);
    MoveScaled(window, cancel, 392, 43 * n + 88, 141, 35);

    const HWND first = GetDlgItem(dialog, firstEditId);
    SetFocus(first);
    // With the whole text selected, typing replaces the old value at once.
    Edit_SetSel(first, 0, -1);
}

Cell readField(HWND dialog, int field) {
    // The buffer starts zeroed, so an empty field or a failed read gives an empty string.
    std::vector<char16_t> buffer(readUnits, u'\0');
    GetDlgItemTextW(dialog, firstEditId + field, reinterpret_cast<wchar_t*>(buffer.data()),
                    readUnits);
    return trimField(utf16ToUtf8(std::u16string_view(buffer.data())));
}

// Builds the edited copy and commits it; a refusal leaves the live document
// as it was and the dialog open with the user's input.
void apply(HWND dialog, const EditorRequest& request) {
    Session& session = request.window.session;
    // All changes go into this copy, so an exception before the commit leaves the session's
    // document untouched.
    Document copy = session.document();
    Row row;
    for (std::size_t i = 0; i < request.labels.size(); ++i) {
        // Fields are read in label order, which is the column order of the table, so cell i of the
        // row belongs to column i.
        row.push_back(readField(dialog, static_cast<int>(i)));
    }
    int selectRow = request.row;
    if (request.mode == RowEditor::Mode::SafetyDays) {
        copy.safetyDays = row.front();
    } else {
        const int view = session.view();
        applyRow(session.rules(), copy, view, request.row, std::move(row));
        const Table& edited = tableAt(copy, view);
        // A new row is selected by the last index after the change: with five rows in the edited
        // table that is 4.
        if (request.row < 0) selectRow = static_cast<int>(edited.size()) - 1;
    }
    session.commit(std::move(copy), selectRow);
    // Reached only when applyRow and commit returned normally; an exception skips it, and
    // showingFailures reports it with the dialog still open.
    EndDialog(dialog, IDOK);
}

// The field a refusal is about, or -1 when it names none: the safety days
// for their range, else the column of the table in view the refusal names.
int refusedField(const EditorRequest& request, const Refusal& refusal) {
    if (request.mode == RowEditor::Mode::SafetyDays) {
        // The safety days dialog has one field, so its index is 0. A refusal that names a table
        // concerns existing rows, which this dialog does not show.
        return refusal.range && refusal.table < 0 ? 0 : -1;
    }
    const Session& session = request.window.session;
    // Column numbers are only meaningful within their table. Without the comparison, a refusal
    // about the other table would point at an unrelated field.
    if (refusal.column && refusal.table == session.view()) {
        return static_cast<int>(*refusal.column);
    }
    return -1;
}

// Puts the focus into the field a refusal is about, its text selected.
void focusRefusedField(HWND dialog, const Refusal& refusal) {
    const auto* request =
        reinterpret_cast<const EditorRequest*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (request == nullptr) return;
    const int field = refusedField(*request, refusal);
    if (field < 0) return;
    const HWND edit = GetDlgItem(dialog, firstEditId + field);
    // Unlike a plain SetFocus, this message also lets the dialog manager keep its default button
    // in step. TRUE says that wParam is a window handle, not a direction.
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
    Edit_SetSel(edit, 0, -1);
}

// Exceptions must not cross the dialog manager: show them over the dialog,
// then lead the user to the field they are about.
template <typename Action>
void showingFailures(HWND dialog, const Session& session, Action action) {
    // Handlers are tried in order, so the specific refusal comes first and the catch-all last. The
    // focus moves after the warning closes, since the message box takes the focus while it is
    // open.
    try {
        action();
    } catch (const Refusal& refusal) {
        ShowWarning(dialog, session, refusalText(refusal, session.tool(), session.language()));
        focusRefusedField(dialog, refusal);
    } catch (const std::logic_error&) {
        ShowWarning(dialog, session, text(session.language(), TextId::ProgramFault));
    } catch (...) {
        ShowWarning(dialog, session, text(session.language(), TextId::Invalid));
    }
}

}  // namespace

namespace RowEditor {

void Open(MainWindow& window, int rowIndex, Mode mode) {
    const Session& session = window.session;
    const int view = session.view();
    // An index past the end opens nothing, while a negative one passes as a request for a new row.
    if (rowIndex >= static_cast<int>(TableInView(session).size())) return;
    // Has to come before prepareRequest, because newRowValues takes the first primary row without
    // checking.
    if (view == 1 && session.document().primary.empty()) failWith(RefusalRule::InvoiceFirst);

    EditorRequest request = prepareRequest(window, rowIndex, mode, view);
    EmptyDialogTemplate dialogTemplate{};
    dialogTemplate.header.style = dialogStyle;
    dialogTemplate.header.cx = 300;
    dialogTemplate.header.cy = 125;
    // The call returns only after EndDialog, so the request on this stack frame stays valid for as
    // long as the dialog uses it.
    const INT_PTR result =
        DialogBoxIndirectParamW(window.program.moduleInstance, &dialogTemplate.header,
                                window.handle, DialogProc, reinterpret_cast<LPARAM>(&request));
    // Here -1 means that the dialog could not be created. Apply and Cancel are not told apart,
    // since apply has already committed the change.
    if (result == -1) failWith(RefusalRule::Invalid);
    SetFocus(window.inputList.handle());
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            // Stays false if initialise throws. After the warning the half-built dialog is then
            // closed as cancelled.
            bool ready = false;
            auto& request = *reinterpret_cast<EditorRequest*>(lParam);
            showingFailures(dialog, request.window.session, [&] {
                initialise(dialog, request);
                ready = true;
            });
            if (!ready) EndDialog(dialog, IDCANCEL);
            return FALSE;  // the focus was set here
        }
        case WM_CLOSE:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        case WM_COMMAND: {
            const WORD id = LOWORD(wParam);
            // Cancelling is handled before the request is looked up, so it works even without one.
            if (id == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            const auto* request =
                reinterpret_cast<const EditorRequest*>(GetWindowLongPtrW(dialog, DWLP_USER));
            // Other commands, such as the notifications an edit control sends while typing, fall
            // through to FALSE and get default handling.
            if (id == IDOK && request != nullptr) {
                showingFailures(dialog, request->window.session, [&] { apply(dialog, *request); });
                return TRUE;
            }
            return FALSE;
        }
        default:
            return FALSE;
    }
}

}  // namespace RowEditor
