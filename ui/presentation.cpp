#include "ui/presentation.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdint>

#include "codec/text_encoding.h"
#include "document/report_figures.h"
#include "document/text_format.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/command_enabled.h"
#include "ui/controls.h"
#include "ui/window_helpers.h"

const Table& TableInView(const Session& session) {
    return tableAt(session.document(), session.view());
}

namespace {

std::u16string Count(const Table& table) {
    return formatDecimal(static_cast<std::uint64_t>(table.size()));
}

void SetCaption(const MainWindow& window, int id, const std::u16string& text) {
    if (HWND button = window.Control(id)) SetTextIfChanged(button, text);
}

void SetButtonCaptions(const MainWindow& window) {
    const Session& session = window.session;
    const Language language = session.language();
    const ToolProfile& profile = session.profile();
    const Document& document = session.document();
    SetCaption(window, CommandNew, text(language, TextId::New));
    SetCaption(window, CommandOpen, text(language, TextId::Open));
    SetCaption(window, CommandSave, text(language, TextId::Save));
    SetCaption(window, CommandExample, text(language, TextId::Demo));
    SetCaption(window, CommandExport, text(language, TextId::Export));
    SetCaption(window, CommandEditRow, text(language, TextId::Edit));
    SetCaption(window, CommandDeleteRow, text(language, TextId::Delete));
    SetCaption(window, CommandAddRow, u"+  " + text(language, TextId::Add));
    if (session.rules().safetyDays) {
        SetCaption(
            window, CommandSafetyDays,
            text(language, TextId::Safety) + detailSeparator + utf8ToUtf16(document.safetyDays));
    }
    if (session.rules().tables.size() > 1) {
        SetCaption(window, CommandShowPrimary,
                   profile.tableTitles[0] + detailSeparator + Count(document.primary));
        SetCaption(window, CommandShowSecondary,
                   profile.tableTitles[1] + detailSeparator + Count(document.secondary));
    }
}

// The row of the table in view to select, or -1 for none.
int RowToSelect(const Session& session, int selectRow) {
    int count = static_cast<int>(TableInView(session).size());
    if (selectRow < 0 || count == 0) return -1;
    return std::min(selectRow, count - 1);
}

// A list view that may draw re-lays out and repaints on every column, item and
// width change, and a column change moves the texts of every row: the lists
// are emptied and frozen before their columns are rebuilt and thawed once,
// after they are filled and fitted, so a refresh of full lists stays quick.
void FreezeList(HWND list) {
    SetWindowRedraw(list, FALSE);
    ListView_DeleteAllItems(list);
}

// A frozen list keeps the scrollbars of its old rows, and the fit needs the
// client width they leave: letting the list draw updates them, and it is
// frozen again at once for the fit. That costs as much as filling the list
// under Wine, so it is done only when the rows now need a vertical scrollbar
// the list does not show, or no longer need the one it shows.
void UpdateScrollbars(HWND list) {
    const bool shown = (GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL) != 0;
    if (shown == (ListView_GetItemCount(list) > ListView_GetCountPerPage(list))) return;
    SetWindowRedraw(list, TRUE);
    SetWindowRedraw(list, FALSE);
}

void ThawList(HWND list) {
    SetWindowRedraw(list, TRUE);
    InvalidateRect(list, nullptr, TRUE);
}

// The report line that shows the input row's result: the one of its key, a
// payment's being the invoice it pays; -1 when there is none.
int ReportRowOf(const Session& session, int inputRow) {
    const Table& table = TableInView(session);
    if (inputRow < 0 || inputRow >= static_cast<int>(table.size())) return -1;
    const Row& row = table[static_cast<std::size_t>(inputRow)];
    const InputTableRules& rules =
        session.rules().tables.at(static_cast<std::size_t>(session.view()));
    const std::size_t keyColumn = rules.invoiceColumn.value_or(0);
    if (keyColumn >= row.size()) return -1;
    const Table& lines = session.report().rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Row& line = lines[i];
        if (!line.empty() && line[0] == row[keyColumn]) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void Refresh(MainWindow& window, int selectRow) {
    // Cleared on every way out, so commands never stay locked out.
    struct RefreshingScope {
        explicit RefreshingScope(MainWindow& shown) : window(shown) { window.refreshing = true; }
        ~RefreshingScope() { window.refreshing = false; }
        MainWindow& window;
    };
    const Session& session = window.session;
    HWND input = window.inputList.handle();
    HWND report = window.reportList.handle();
    const int selected = RowToSelect(session, selectRow);
    {
        RefreshingScope scope(window);
        SetButtonCaptions(window);
        UpdateTitle(window);
        const ToolProfile& profile = session.profile();
        std::vector<std::u16string> reportHeaders = profile.reportColumns;
        if (session.rules().timelineColumn) {
            reportHeaders.push_back(text(session.language(), TextId::Gantt));
        }
        FreezeList(input);
        FreezeList(report);
        SetColumns(window, input, profile.inputColumns[session.view()]);
        SetColumns(window, report, reportHeaders);
        FillList(window, input, TableInView(session), false);
        FillList(window, report, session.report().rows, true);
        if (selected >= 0) window.inputList.select(selected);
    }
    UpdateScrollbars(input);
    UpdateScrollbars(report);
    UpdateCommandStates(window);
    Layout(window);
    ThawList(input);
    ThawList(report);
    // Scrolled only now: a frozen list cannot scroll past its old rows. The
    // selected row's result comes into view too, as after an Add.
    if (selected >= 0) {
        ListView_EnsureVisible(input, selected, FALSE);
        if (const int result = ReportRowOf(session, selected); result >= 0) {
            ListView_EnsureVisible(report, result, FALSE);
        }
    }
    RedrawWindow(window.handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void FillList(const MainWindow& window, HWND list, const Table& table, bool numeric) {
    const ToolRules& rules = window.session.rules();
    const Language language = window.session.language();
    ListView_DeleteAllItems(list);
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < table[i].size(); ++j) {
            std::u16string text = numeric ? reportCellText(rules, language, table[i][j], j)
                                          : utf8ToUtf16(table[i][j]);
            wchar_t* shown = const_cast<wchar_t*>(Wide(text));
            if (j == 0) {
                LVITEMW item{};
                item.mask = LVIF_TEXT;
                item.iItem = static_cast<int>(i);
                item.pszText = shown;
                ListView_InsertItem(list, &item);
            } else {
                ListView_SetItemText(list, static_cast<int>(i), static_cast<int>(j), shown);
            }
        }
    }
}

void UpdateCommandStates(const MainWindow& window) {
    for (const int id : commandButtons) {
        if (HWND button = window.Control(id)) EnableWindow(button, CommandEnabled(window, id));
    }
    // Disabling the focused button leaves no control with the focus, and then
    // no key works until a click: the input list takes it instead.
    if (!GetFocus() && GetActiveWindow() == window.handle) SetFocus(window.inputList.handle());
}

std::u16string DocumentName(const Session& session) {
    if (!session.path().empty()) return fileNameOf(session.path());
    if (session.sample()) return text(session.language(), TextId::Sample);
    return {};
}

void UpdateTitle(const MainWindow& window) {
    const Session& session = window.session;
    std::u16string title = session.profile().windowTitle;
    if (const std::u16string name = DocumentName(session); !name.empty()) {
        title += detailSeparator + name;
    }
    if (session.dirty()) title = u"* " + title;
    title += u"   \u2014   Амбрел-1";
    SetTextIfChanged(window.handle, title);
}
