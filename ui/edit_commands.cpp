#include "ui/edit_commands.h"

#include <utility>
#include <vector>

#include "document/clipboard_text.h"
#include "ui/clipboard.h"
#include "ui/decimal_mark_question.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

namespace {

// Both lists alike: the selected row, the whole table when none is or when
// the table is asked for; always under the titles.
void CopyRows(const MainWindow& window, const std::vector<std::u16string>& titles,
              const Table& table, int selected) {
    const Table rows = selected >= 0 && selected < static_cast<int>(table.size())
                           ? Table{table[static_cast<std::size_t>(selected)]}
                           : table;
    PutOnClipboard(window, clipboardText(titles, rows));
}

const std::vector<std::u16string>& InputTitles(const Session& session) {
    return session.profile().inputColumns.at(session.view());
}

// All rows or none, as one change after the selected row.
void PasteRows(MainWindow& window) {
    Session& session = window.session;
    const std::u16string text = ClipboardText(window);
    if (text.empty()) return;
    // A refused paste leaves the copy untouched, so it can be asked again.
    Document copy = session.document();
    const std::optional<RowOrigins> pasted =
        ReadAskingDecimalMark(window, [&](std::optional<DecimalMark> mark) {
            return pasteRows(session.rules(), copy, session.view(), window.selectedRow(), text,
                             mark);
        });
    if (!pasted || pasted->lines.empty()) return;
    session.commit(std::move(copy), static_cast<int>(pasted->firstRow), {&*pasted, 1});
}

}  // namespace

void RunEditCommand(MainWindow& window, int id) {
    if (!IsWindowEnabled(window.handle)) return;
    const Session& session = window.session;
    switch (id) {
        case CommandCopyInput:
            CopyRows(window, InputTitles(session), TableInView(session), window.selectedRow());
            break;
        case CommandCopyInputTable:
            CopyRows(window, InputTitles(session), TableInView(session), -1);
            break;
        case CommandCopyReport:
            CopyRows(window, session.profile().reportColumns, session.report().rows,
                     window.reportList.selectedRow());
            break;
        case CommandCopyReportTable:
            CopyRows(window, session.profile().reportColumns, session.report().rows, -1);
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
