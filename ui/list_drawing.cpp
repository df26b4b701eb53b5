#include <algorithm>
#include <charconv>
#include <string>

#include "model/document.h"
#include "ui/colors.h"
#include "ui/painting.h"

static COLORREF RowBackground(std::size_t item) {
    return item % 2 == 1 ? Colors::OddRow : Colors::White;
}

static int NumberOf(const std::string& cell) {
    int value = 0;
    std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return value;
}

// The plan report's timeline column: day d of the project is the d-th of
// `total` equal slices of the track.
static void DrawTimelineCell(HDC dc, HWND list, int row) {
    RECT cell{};
    cell.top = 5;  // the sub-item
    cell.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    FillColor(dc, cell, RowBackground(row));

    RECT track{cell.left + Scale(7), cell.top + Scale(8), cell.right - Scale(7),
               cell.bottom - Scale(8)};
    if (track.left >= track.right || track.top >= track.bottom) return;
    FillColor(dc, track, Colors::TimelineTrack);

    const Row& task = appState.report.rows[row];
    int total = NumberOf(appState.report.totals.at(0));
    if (total <= 0 || task.size() < 5) return;
    int span = track.right - track.left;
    RECT bar = track;
    bar.left = track.left + MulDiv(NumberOf(task[2]) - 1, span, total);
    bar.right = std::max<LONG>(track.left + MulDiv(NumberOf(task[3]), span, total), bar.left + 2);
    FillColor(dc, bar, task[4] == "0" ? Colors::Accent : Colors::Gold);
}

LRESULT OnListCustomDraw(NMLVCUSTOMDRAW& draw) {
    DWORD stage = draw.nmcd.dwDrawStage;
    if (stage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    std::size_t item = draw.nmcd.dwItemSpec;
    if (stage == CDDS_ITEMPREPAINT || stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
        // Set again for every sub-item: the list keeps whatever the previous
        // sub-item left in the structure.
        draw.clrText = Colors::Ink;
        draw.clrTextBk = RowBackground(item);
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
