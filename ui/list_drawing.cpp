#include <string>

#include "document/timeline.h"
#include "model/document.h"
#include "ui/colors.h"
#include "ui/painting.h"
#include "ui/window_helpers.h"

namespace {

Rgb RowBackground(std::size_t item) { return item % 2 == 1 ? Colors::oddRow : Colors::white; }

// The plan report's timeline column.
void DrawTimelineCell(HDC dc, HWND list, int row) {
    RECT cell{};
    ListView_GetSubItemRect(list, row, 5, LVIR_BOUNDS, &cell);
    FillColor(dc, cell, RowBackground(row));

    RECT track{cell.left + Scale(timelineInsetX), cell.top + Scale(timelineInsetY),
               cell.right - Scale(timelineInsetX), cell.bottom - Scale(timelineInsetY)};
    if (track.left >= track.right || track.top >= track.bottom) return;
    FillColor(dc, track, Colors::timelineTrack);

    std::optional<TimelineBar> bar = timelineBar(
        appState.report.rows[row], appState.report.totals.at(0), track.right - track.left);
    if (!bar) return;
    RECT drawn{track.left + bar->left, track.top, track.left + bar->right, track.bottom};
    FillColor(dc, drawn, bar->color);
}

}  // namespace

LRESULT OnListCustomDraw(NMLVCUSTOMDRAW& draw) {
    DWORD stage = draw.nmcd.dwDrawStage;
    if (stage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    std::size_t item = draw.nmcd.dwItemSpec;
    if (stage == CDDS_ITEMPREPAINT || stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
        // Set again for every sub-item: the list keeps whatever the previous
        // sub-item left in the structure.
        draw.clrText = ColorRef(Colors::ink);
        draw.clrTextBk = ColorRef(RowBackground(item));
    }
    if (stage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYSUBITEMDRAW;
    if (stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
        bool timeline = appState.tool == ToolKind::Plan &&
                        draw.nmcd.hdr.idFrom == static_cast<UINT_PTR>(ReportList) &&
                        draw.iSubItem == 5 && item < appState.report.rows.size();
        if (!timeline) return CDRF_DODEFAULT;
        DrawTimelineCell(draw.nmcd.hdc, draw.nmcd.hdr.hwndFrom, static_cast<int>(item));
        return CDRF_SKIPDEFAULT;
    }
    return CDRF_DODEFAULT;
}
