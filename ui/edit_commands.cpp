#include "ui/edit_commands.h"

#include <utility>

#include "document/clipboard_text.h"
#include "ui/clipboard.h"
#include "ui/decimal_mark_question.h"
#include "ui/presentation.h"

namespace {

void CopyInputRows(const MainWindow& window) {
    const Session& session = window.session;
    const Table& table = TableInView(session);
    const int row = window.selectedRow();
    const Table rows = row >= 0 ? Table{table.at(static_cast<std::size_t>(row))} : table;
    PutOnClipboard(window, clipboardText(session.profile().inputColumns.at(session.view()), rows));
}

void CopyReport(const MainWindow& window) {
    const Session& session = window.session;
    PutOnClipboard(window, clipboardText(session.profile().reportColumns, session.report().rows));
}

// All rows or none, as one change after the selected row.
void PasteRows(MainWindow& window) {
    Session& session = window.session;
    const std::u16string text = ClipboardText(window);
    if (text.empty()) return;
    // A refused paste leaves the copy untouched, so it can be asked again.
    Document copy = session.document();
    const std::optional<int> first =
        ReadAskingDecimalMark(window, [&](std::optional<DecimalMark> mark) {
            return pasteRows(session.rules(), copy, session.view(), window.selectedRow(), text,
                             mark);
        });
    if (!first || *first < 0) return;
    session.commit(std::move(copy), *first);
}

}  // namespace

void RunEditCommand(MainWindow& window, int id) {
    if (!IsWindowEnabled(window.handle)) return;
    switch (id) {
        case CommandCopyInput:
            CopyInputRows(window);
            break;
        case CommandCopyReport:
            CopyReport(window);
            break;
        case CommandPaste:
            PasteRows(window);
            break;
        case CommandUndo:
            window.session.undo();
            break;
        case CommandRedo:
            window.session.redo();
            break;
        default:
            break;
    }
}
