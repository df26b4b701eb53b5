#include "ui/command_enabled.h"

#include "document/edit_history.h"
#include "document/tsv_reader.h"
#include "model/document.h"
#include "ui/clipboard.h"
#include "ui/main_window.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

bool CommandEnabled(int id) {
    const bool hasPrimary = !appState.document.primary.empty();
    // A button's command exists only in the tools that have the button.
    const bool hasButton = ControlById(id) != nullptr;
    switch (id) {
        case CommandNew:
        case CommandOpen:
        case CommandExample:
        case CommandShowPrimary:
        case CommandShowSecondary:
        case CommandSafetyDays:
            return hasButton;
        case CommandSave:
        case CommandExport:
            return hasButton && hasPrimary;
        case CommandAddRow:
            return hasButton && static_cast<int>(TableInView().size()) < rowLimit() &&
                   (appState.view == 0 || hasPrimary);
        case CommandEditRow:
        case CommandDeleteRow:
            return hasButton && SelectedRow() >= 0;
        case CommandCopyInput:
            return !TableInView().empty();
        case CommandCopyReport:
            return !appState.report.rows.empty();
        case CommandPaste:
            return ClipboardHasText();
        case CommandUndo:
            return editHistory.canUndo();
        case CommandRedo:
            return editHistory.canRedo();
        default:
            return false;
    }
}
