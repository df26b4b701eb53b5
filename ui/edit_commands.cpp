#include "ui/edit_commands.h"

#include <utility>

#include "document/clipboard_text.h"
#include "document/loading.h"
#include "text/tool_profiles.h"
#include "ui/clipboard.h"
#include "ui/decimal_mark_question.h"
#include "ui/presentation.h"

namespace {

void CopyInputRows() {
    const Table& table = TableInView();
    const int row = SelectedRow();
    const Table rows = row >= 0 ? Table{table.at(static_cast<std::size_t>(row))} : table;
    PutOnClipboard(clipboardText(currentProfile().inputColumns.at(appState.view), rows));
}

void CopyReport() {
    PutOnClipboard(clipboardText(currentProfile().reportColumns, appState.report.rows));
}

// All rows or none, as one change after the selected row.
void PasteRows() {
    const std::u16string text = ClipboardText();
    if (text.empty()) return;
    // A refused paste leaves the copy untouched, so it can be asked again.
    Document copy = appState.document;
    const std::optional<int> first = ReadAskingDecimalMark([&](std::optional<DecimalMark> mark) {
        return pasteRows(copy, appState.view, SelectedRow(), text, mark);
    });
    if (!first || *first < 0) return;
    commitChange(std::move(copy), *first);
}

}  // namespace

void RunEditCommand(int id) {
    if (!IsWindowEnabled(MainWindow)) return;
    switch (id) {
        case CommandCopyInput:
            CopyInputRows();
            break;
        case CommandCopyReport:
            CopyReport();
            break;
        case CommandPaste:
            PasteRows();
            break;
        case CommandUndo:
            undoChange();
            break;
        case CommandRedo:
            redoChange();
            break;
        default:
            break;
    }
}
