/*
 * Answers from the current state of the window, its session and the clipboard whether a command
 * may run. Commands tied to a button first need that button to exist, then whatever they act on:
 * rows, a selection or room in the table. Copy, paste, undo, redo and help do not depend on a
 * button.
 */
#include "ui/command_enabled.h"

#include "ui/clipboard.h"
#include "ui/presentation.h"

bool CommandEnabled(const MainWindow& window, int id) {
    const Session& session = window.session;
    const bool hasPrimary = !session.document().primary.empty();
    // A button's command exists only in the tools that have the button.
    const bool hasButton = window.Control(id) != nullptr;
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
            // With a rowLimit of 3, a table of two rows takes one more and a table of three none.
            // A view other than 0 also needs a primary row first.
            return hasButton &&
                   TableInView(session).size() <
                       session.rules().tables.at(session.view()).schema.rowLimit &&
                   (session.view() == 0 || hasPrimary);
        case CommandEditRow:
        case CommandDeleteRow:
            return hasButton && window.selectedRow() >= 0;
        case CommandCopyInput:
        case CommandCopyInputTable:
            // One row in the table is enough; no selection is needed.
            return !TableInView(session).empty();
        case CommandCopyReport:
        case CommandCopyReportTable:
            return !session.report().rows.empty();
        case CommandPaste:
            return ClipboardHasText();
        case CommandHelp:
            return true;
        case CommandUndo:
            return session.history().canUndo();
        case CommandRedo:
            return session.history().canRedo();
        default:
            return false;
    }
}
