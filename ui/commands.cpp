#include <windows.h>
// windowsx.h needs the types of windows.h first.
#include <windowsx.h>

#include <string>
#include <utility>

#include "codec/text_encoding.h"
#include "document/user_message.h"
#include "model/tool_rules.h"
#include "statement/statement_text.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/command_enabled.h"
#include "ui/commands.h"
#include "ui/edit_commands.h"
#include "ui/file_commands.h"
#include "ui/help_box.h"
#include "ui/main_window.h"
#include "ui/presentation.h"
#include "ui/row_editor.h"
#include "ui/statement_commands.h"
#include "ui/window_helpers.h"

namespace {

const std::u16string& promptCaption(const Session& session) {
    return session.profile().windowTitle;
}

// The untouched sample follows the language; an edited document keeps its rows.
void switchLanguage(MainWindow& window) {
    const int index = window.languageBox.picked();
    if (index < 0 || index > 2) return;
    const Language language = static_cast<Language>(index);
    if (language == window.session.language()) return;
    // Layout moves the box, and moving a box with an open list hides the
    // list without closing it: the list keeps the mouse, and the next click
    // brings back the item it had when it opened. So the list is closed
    // first; the pick stays.
    window.languageBox.closeList();
    window.session.switchLanguage(language);
}

// On the closed box an arrow key switches at once; in the open list it only
// moves the highlight. Enter or a click ends the list with the pick, which
// switches once the list is closed; Esc or a click elsewhere keeps the language.
void OnLanguageBox(MainWindow& window, int notification) {
    switch (notification) {
        case CBN_SELCHANGE:
            if (!window.languageBox.listOpen()) switchLanguage(window);
            break;
        case CBN_SELENDCANCEL:
            window.languageBox.show(window.session.language());
            break;
        case CBN_CLOSEUP:
            switchLanguage(window);
            break;
        default:
            break;
    }
}

}  // namespace

void OnCommand(MainWindow& window, int id, int notification) {
    if (window.refreshing) return;
    if (id == LanguageBox) {
        OnLanguageBox(window, notification);
        return;
    }
    // Keys, menu items and double clicks obey the same rule as the buttons.
    if (!CommandEnabled(window, id)) return;

    Session& session = window.session;
    switch (id) {
        case CommandNew:
            if (PromptUnsavedChanges(window)) session.load({}, {}, false);
            break;
        case CommandOpen:
            if (PromptUnsavedChanges(window)) openTsv(window);
            break;
        case CommandSave:
            saveOrExport(window, false);
            break;
        case CommandExport:
            saveOrExport(window, true);
            break;
        case CommandExample:
            if (PromptUnsavedChanges(window)) session.loadSample();
            break;
        case CommandAddRow:
            RowEditor::Open(window, -1, RowEditor::Mode::Row);
            break;
        case CommandEditRow:
            if (const int row = window.selectedRow(); row >= 0) {
                RowEditor::Open(window, row, RowEditor::Mode::Row);
            }
            break;
        case CommandDeleteRow:
            DeleteSelectedRow(window);
            break;
        case CommandShowPrimary:
            session.showView(0);
            break;
        case CommandShowSecondary:
            session.showView(1);
            break;
        case CommandSafetyDays:
            if (session.rules().safetyDays) {
                RowEditor::Open(window, window.selectedRow(), RowEditor::Mode::SafetyDays);
            }
            break;
        case CommandHelp:
            ShowHelp(window);
            break;
        case CommandCopyInput:
        case CommandCopyReport:
        case CommandCopyInputTable:
        case CommandCopyReportTable:
        case CommandPaste:
        case CommandUndo:
        case CommandRedo:
            RunEditCommand(window, id);
            break;
        default:
            break;
    }
}

void OpenDroppedFile(MainWindow& window, const std::u16string& path) {
    // The same guards as the Open command; a modal box or dialog disables the window.
    if (window.refreshing || !IsWindowEnabled(window.handle)) return;
    if (!CommandEnabled(window, CommandOpen)) return;
    // A statement adds to the document and discards nothing: no question.
    if (const std::string bytes = readOpenedFile(path); isBankStatement(bytes)) {
        addStatement(window, path, bytes);
    } else if (PromptUnsavedChanges(window)) {
        openFile(window, path);
    }
}

bool PromptUnsavedChanges(MainWindow& window) {
    const Session& session = window.session;
    if (!session.dirty()) return true;
    const Language language = session.language();
    if (session.document().primary.empty()) {
        const int answer = MessageBoxW(window.handle, Wide(text(language, TextId::ClearUnsaved)),
                                       Wide(promptCaption(session)),
                                       MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
        return answer == IDOK;
    }
    const int answer = MessageBoxW(window.handle, Wide(text(language, TextId::Unsaved)),
                                   Wide(promptCaption(session)), MB_YESNOCANCEL | MB_ICONQUESTION);
    switch (answer) {
        case IDNO:
            return true;
        case IDYES:
            // A write failure throws, abandoning the action that asked.
            return saveOrExport(window, false);
        default:
            return false;
    }
}

void DeleteSelectedRow(MainWindow& window) {
    Session& session = window.session;
    const int row = window.selectedRow();
    if (row < 0) return;
    Document copy = session.document();
    Table& table = tableAt(copy, session.view());
    const Cell key = table.at(static_cast<std::size_t>(row)).front();

    // An invoice that payments name stays.
    const std::vector<InputTableRules>& tables = session.rules().tables;
    if (session.view() == 0 && tables.size() > 1 && tables[1].invoiceColumn) {
        const std::size_t column = *tables[1].invoiceColumn;
        for (const Row& payment : copy.secondary) {
            if (payment.size() > column && payment[column] == key)
                failWith(RefusalRule::LinkedInvoice);
        }
    }

    const std::u16string question =
        text(session.language(), TextId::Confirm) + u"\n" + utf8ToUtf16(key);
    if (MessageBoxW(window.handle, Wide(question), Wide(promptCaption(session)),
                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    table.erase(table.begin() + row);
    session.commit(std::move(copy), row);
    SetFocus(window.inputList.handle());
}
