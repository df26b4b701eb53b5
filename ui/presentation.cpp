#include "ui/presentation.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdint>

#include "document/report_figures.h"
#include "document/text_encoding.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/command_enabled.h"
#include "ui/controls.h"
#include "ui/window_helpers.h"

const Table& TableInView() { return tableAt(appState.document, appState.view); }

namespace {

std::u16string Count(const Table& table) {
    return formatDecimal(static_cast<std::uint64_t>(table.size()));
}

void SetCaption(int id, const std::u16string& text) {
    if (HWND button = ControlById(id)) SetTextIfChanged(button, text);
}

void SetButtonCaptions() {
    const ToolProfile& profile = currentProfile();
    SetCaption(CommandNew, text(appState.language, TextId::New));
    SetCaption(CommandOpen, text(appState.language, TextId::Open));
    SetCaption(CommandSave, text(appState.language, TextId::Save));
    SetCaption(CommandExample, text(appState.language, TextId::Demo));
    SetCaption(CommandExport, text(appState.language, TextId::Export));
    SetCaption(CommandEditRow, text(appState.language, TextId::Edit));
    SetCaption(CommandDeleteRow, text(appState.language, TextId::Delete));
    SetCaption(CommandAddRow, u"+  " + text(appState.language, TextId::Add));
    if (currentRules().safetyDays) {
        SetCaption(CommandSafetyDays, text(appState.language, TextId::Safety) + detailSeparator +
                                          utf8ToUtf16(appState.document.safetyDays));
    }
    if (currentRules().tables.size() > 1) {
        SetCaption(CommandShowPrimary,
                   profile.tableTitles[0] + detailSeparator + Count(appState.document.primary));
        SetCaption(CommandShowSecondary,
                   profile.tableTitles[1] + detailSeparator + Count(appState.document.secondary));
    }
}

// The row of the table in view to select, or -1 for none.
int RowToSelect(int selectRow) {
    int count = static_cast<int>(TableInView().size());
    if (selectRow < 0 || count == 0) return -1;
    return std::min(selectRow, count - 1);
}

void SelectRow(HWND list, int index) {
    if (index < 0) return;
    const UINT selected = LVIS_SELECTED | LVIS_FOCUSED;
    ListView_SetItemState(list, index, selected, selected);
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

}  // namespace

void Refresh(int selectRow) {
    // Cleared on every way out, so commands never stay locked out.
    struct RefreshingScope {
        RefreshingScope() { Window.refreshing = true; }
        ~RefreshingScope() { Window.refreshing = false; }
    };
    HWND input = ControlById(InputList);
    HWND report = ControlById(ReportList);
    const int selected = RowToSelect(selectRow);
    {
        RefreshingScope scope;
        SetButtonCaptions();
        UpdateTitle();
        const ToolProfile& profile = currentProfile();
        std::vector<std::u16string> reportHeaders = profile.reportColumns;
        if (appState.tool == ToolKind::Plan)
            reportHeaders.push_back(text(appState.language, TextId::Gantt));
        FreezeList(input);
        FreezeList(report);
        SetColumns(input, profile.inputColumns[appState.view]);
        SetColumns(report, reportHeaders);
        FillList(input, TableInView(), false);
        FillList(report, appState.report.rows, true);
        SelectRow(input, selected);
    }
    UpdateScrollbars(input);
    UpdateScrollbars(report);
    UpdateCommandStates();
    Layout();
    ThawList(input);
    ThawList(report);
    // Scrolled only now: a frozen list cannot scroll past its old rows.
    if (selected >= 0) ListView_EnsureVisible(input, selected, FALSE);
    RedrawWindow(MainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void FillList(HWND list, const Table& table, bool numeric) {
    ListView_DeleteAllItems(list);
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < table[i].size(); ++j) {
            std::u16string text =
                numeric ? reportCellText(table[i][j], j) : utf8ToUtf16(table[i][j]);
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

int SelectedRow() { return ListView_GetNextItem(ControlById(InputList), -1, LVNI_SELECTED); }

void UpdateCommandStates() {
    for (const int id : commandButtons) {
        if (HWND button = ControlById(id)) EnableWindow(button, CommandEnabled(id));
    }
    // Disabling the focused button leaves no control with the focus, and then
    // no key works until a click: the input list takes it instead.
    if (!GetFocus() && GetActiveWindow() == MainWindow) SetFocus(ControlById(InputList));
}

void UpdateTitle() {
    std::u16string title = currentProfile().windowTitle;
    if (!appState.path.empty()) {
        title += detailSeparator + fileNameOf(appState.path);
    } else if (appState.sample) {
        title += detailSeparator + text(appState.language, TextId::Sample);
    }
    if (appState.dirty) title = u"* " + title;
    title += u"   \u2014   Амбрел-1";
    SetTextIfChanged(MainWindow, title);
}
