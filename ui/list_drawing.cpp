/*
 * Paints the rows of both lists through the list view's custom draw notifications.
 * OnListCustomDraw answers each stage with a request for the next finer one, sets the row colours,
 * and hands the report's timeline cells to DrawTimelineCell, which paints them whole.
 * TimelineTrack gives the inset rectangle that bars are measured against. Colours come from the
 * window's palette and bar positions from the session's report.
 */
#include <optional>
#include <string>

#include "document/timeline.h"
#include "model/document.h"
#include "ui/colors.h"
#include "ui/painting.h"
#include "ui/window_helpers.h"

RECT TimelineTrack(const MainWindow& window, HWND list, int row) {
    RECT cell{};
    ListView_GetSubItemRect(list, row, 5, LVIR_BOUNDS, &cell);
    return RECT{cell.left + window.Scale(timelineInsetX), cell.top + window.Scale(timelineInsetY),
                cell.right - window.Scale(timelineInsetX),
                cell.bottom - window.Scale(timelineInsetY)};
}

namespace {

// Rows count from 0, so the first row gets the even colour.
Rgb RowBackground(std::size_t item, const Palette& palette) {
    return item % 2 == 1 ? palette.oddRow : palette.evenRow;
}

// The plan report's timeline column.
void DrawTimelineCell(const MainWindow& window, HDC dc, HWND list, int row) {
    const Palette& palette = window.palette;
    RECT cell{};
    ListView_GetSubItemRect(list, row, 5, LVIR_BOUNDS, &cell);
    FillColor(dc, cell, RowBackground(row, palette));

    const RECT track = TimelineTrack(window, list, row);
    // A column dragged narrower than its two insets leaves no track; the cell then shows only its
    // row background.
    if (track.left >= track.right || track.top >= track.bottom) return;
    FillColor(dc, track, palette.timelineTrack);

    // The bar is computed in pixels relative to the track, hence the track's left edge is added
    // below. Indexing rows relies on the caller having checked the row against the report.
    std::optional<TimelineBar> bar =
        timelineBar(window.session.report().rows[row], window.session.report().totals.at(0),
                    track.right - track.left);
    if (!bar) return;
    RECT drawn{track.left + bar->left, track.top, track.left + bar->right, track.bottom};
    const Rgb color = bar->critical ? palette.criticalBar : palette.slackBar;
    FillColor(dc, drawn, color);
    if (palette.outlinedSlackBars && !bar->critical) {
        // A hollow bar, one pixel inside, unless too narrow to have an inside.
        InflateRect(&drawn, -1, -1);
        // A bar 2 pixels wide shrinks to nothing and stays solid; one 3 pixels wide gets a 1-pixel
        // hollow, if its height allows.
        if (drawn.left < drawn.right && drawn.top < drawn.bottom) {
            FillColor(dc, drawn, palette.timelineTrack);
        }
    }
}

}  // namespace

LRESULT OnListCustomDraw(const MainWindow& window, NMLVCUSTOMDRAW& draw) {
    const Palette& palette = window.palette;
    DWORD stage = draw.nmcd.dwDrawStage;
    // Without this answer the list sends no item stages, and without the item stage's answer below
    // no sub-item stages.
    if (stage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    std::size_t item = draw.nmcd.dwItemSpec;
    if (stage == CDDS_ITEMPREPAINT || stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
        // Set again for every sub-item: the list keeps whatever the previous
        // sub-item left in the structure.
        draw.clrText = ColorRef(palette.rowText);
        draw.clrTextBk = ColorRef(RowBackground(item, palette));
    }
    if (stage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYSUBITEMDRAW;
    if (stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
        const std::optional<std::size_t> timelineColumn = window.session.rules().timelineColumn;
        // Both lists send their notifications here, so the control id is checked as well as the
        // column.
        bool timeline = timelineColumn &&
                        draw.nmcd.hdr.idFrom == static_cast<UINT_PTR>(ReportList) &&
                        static_cast<std::size_t>(draw.iSubItem) == *timelineColumn &&
                        item < window.session.report().rows.size();
        if (!timeline) return CDRF_DODEFAULT;
        DrawTimelineCell(window, draw.nmcd.hdc, draw.nmcd.hdr.hwndFrom, static_cast<int>(item));
        // Keeps the list from drawing its own cell text over the bar.
        return CDRF_SKIPDEFAULT;
    }
    return CDRF_DODEFAULT;
}
