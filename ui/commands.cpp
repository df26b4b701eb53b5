#include <windows.h>
// windowsx.h needs the types of windows.h first.
#include <windowsx.h>

#include <string>
#include <utility>

#include "document/loading.h"
#include "document/report_builder.h"
#include "document/text_encoding.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/command_enabled.h"
#include "ui/commands.h"
#include "ui/edit_commands.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"
#include "ui/presentation.h"
#include "ui/row_editor.h"
#include "ui/window_helpers.h"

namespace {

const std::u16string& promptCaption() { return currentProfile().windowTitle; }

// The untouched sample follows the language; an edited document keeps its rows.
void switchLanguage() {
    const HWND box = ControlById(LanguageBox);
    const int index = ComboBox_GetCurSel(box);
    if (index < 0 || index > 2) return;
    // A key can pick a language while the list is open. Layout moves the box,
    // and moving a box with an open list hides the list without closing it:
    // the list keeps the mouse, and the next click brings back the item it
    // had when it opened. So the list is closed first; the pick stays.
    if (ComboBox_GetDroppedState(box)) ComboBox_ShowDropdown(box, FALSE);
    appState.language = static_cast<Language>(index);
    if (appState.sample) {
        Document sample = TsvReader::parse(currentProfile().sampleTsv);
        Report report = buildReport(sample);
        appState.document = std::move(sample);
        appState.report = std::move(report);
    }
    const TextId status = appState.sample  ? TextId::Sample
                          : appState.dirty ? TextId::Changed
                                           : TextId::Local;
    appState.status = text(appState.language, status);
    noteLanguageSwitch();
    Refresh(SelectedRow());
}

void showView(int view) {
    appState.view = view;
    Refresh(0);
}

}  // namespace

void OnCommand(int id, int notification) {
    if (Window.refreshing) return;
    if (id == LanguageBox) {
        if (notification == CBN_SELCHANGE) switchLanguage();
        return;
    }
    // Keys, menu items and double clicks obey the same rule as the buttons.
    if (!CommandEnabled(id)) return;

    switch (id) {
        case CommandNew:
            if (PromptUnsavedChanges()) loadDocument({}, {}, false);
            break;
        case CommandOpen:
            if (PromptUnsavedChanges()) openTsv();
            break;
        case CommandSave:
            saveOrExport(false);
            break;
        case CommandExport:
            saveOrExport(true);
            break;
        case CommandExample:
            if (PromptUnsavedChanges()) loadDocument(currentProfile().sampleTsv, {}, true);
            break;
        case CommandAddRow:
            RowEditor::Open(-1, RowEditor::Mode::Row);
            break;
        case CommandEditRow:
            if (const int row = SelectedRow(); row >= 0) RowEditor::Open(row, RowEditor::Mode::Row);
            break;
        case CommandDeleteRow:
            DeleteSelectedRow();
            break;
        case CommandShowPrimary:
            showView(0);
            break;
        case CommandShowSecondary:
            showView(1);
            break;
        case CommandSafetyDays:
            if (currentRules().safetyDays) {
                RowEditor::Open(SelectedRow(), RowEditor::Mode::SafetyDays);
            }
            break;
        case CommandCopyInput:
        case CommandCopyReport:
        case CommandPaste:
        case CommandUndo:
        case CommandRedo:
            RunEditCommand(id);
            break;
        default:
            break;
    }
}

void OpenDroppedFile(const std::u16string& path) {
    // The same guards as the Open command; a modal box or dialog disables the window.
    if (Window.refreshing || !IsWindowEnabled(MainWindow)) return;
    if (CommandEnabled(CommandOpen) && PromptUnsavedChanges()) openFile(path);
}

bool PromptUnsavedChanges() {
    if (!appState.dirty) return true;
    if (appState.document.primary.empty()) {
        const int answer =
            MessageBoxW(MainWindow, Wide(text(appState.language, TextId::ClearUnsaved)),
                        Wide(promptCaption()), MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
        return answer == IDOK;
    }
    const int answer = MessageBoxW(MainWindow, Wide(text(appState.language, TextId::Unsaved)),
                                   Wide(promptCaption()), MB_YESNOCANCEL | MB_ICONQUESTION);
    switch (answer) {
        case IDNO:
            return true;
        case IDYES:
            // A write failure throws, abandoning the action that asked.
            return saveOrExport(false);
        default:
            return false;
    }
}

void DeleteSelectedRow() {
    const int row = SelectedRow();
    if (row < 0) return;
    Document copy = appState.document;
    Table& table = tableAt(copy, appState.view);
    const Cell key = table.at(static_cast<std::size_t>(row)).front();

    // An invoice that payments name stays.
    const std::vector<InputTableRules>& tables = currentRules().tables;
    if (appState.view == 0 && tables.size() > 1 && tables[1].invoiceColumn) {
        const std::size_t column = *tables[1].invoiceColumn;
        for (const Row& payment : copy.secondary) {
            if (payment.size() > column && payment[column] == key) failWith(TextId::LinkedInvoice);
        }
    }

    const std::u16string question =
        text(appState.language, TextId::Confirm) + u"\n" + utf8ToUtf16(key);
    if (MessageBoxW(MainWindow, Wide(question), Wide(promptCaption()),
                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    table.erase(table.begin() + row);
    commitChange(std::move(copy), row);
    SetFocus(ControlById(InputList));
}
