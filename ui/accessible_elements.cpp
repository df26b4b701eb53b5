/*
 * Lists what the main window paints itself, each item with a readable name and its place in client
 * pixels. PaintedElements adds the header hint first, then the summary cards, then the timeline
 * bars, and this order decides the child ids that the client object gives them. Everything is read
 * from the window's current session and layout at the time of the call.
 */
#include "ui/accessible_elements.h"

#include <algorithm>

#include "codec/text_encoding.h"
#include "document/timeline.h"
#include "model/document.h"
#include "text/tool_profiles.h"
#include "ui/painting.h"
#include "ui/window_helpers.h"

namespace {

// Scales the far edges and not the sizes, so boxes that share an edge before scaling still share
// it after rounding.
RECT ScaledBox(const MainWindow& window, const Box& box) {
    return RECT{window.Scale(box.x), window.Scale(box.y), window.Scale(box.x + box.width),
                window.Scale(box.y + box.height)};
}

void AddCards(const MainWindow& window, std::vector<AccessibleElement>& elements) {
    const std::vector<std::u16string>& labels = window.session.profile().summaryLabels;
    const int n = static_cast<int>(labels.size());
    for (int k = 0; k < n; ++k) {
        elements.push_back({labels[k] + u": " + CardValue(window, k),
                            ScaledBox(window, CardBox(k, n, window.layoutWidth))});
    }
}

// "ID name: first day 3, last day 5, slack 1", in the report's own column titles.
std::u16string BarName(const MainWindow& window, const Row& row) {
    const std::vector<std::u16string>& titles = window.session.profile().reportColumns;
    std::u16string name = utf8ToUtf16(row[0]) + u" " + utf8ToUtf16(row[1]) + u":";
    // Columns 2 to 4 are the first day, last day and slack, so the Plan profile's reportColumns
    // must keep that order.
    for (std::size_t j = 2; j <= 4; ++j) {
        name += (j == 2 ? u" " : u", ") + titles[j] + u" " + utf8ToUtf16(row[j]);
    }
    return name;
}

void AddTimelineBars(const MainWindow& window, std::vector<AccessibleElement>& elements) {
    // The bars need the first total as their scale, so without totals there are none.
    if (!window.session.rules().timelineColumn || window.session.report().totals.empty()) return;
    HWND list = window.Control(ReportList);
    // The smaller count keeps the index valid for both the list and the report, should they differ
    // in length.
    const int rows = std::min(ListView_GetItemCount(list),
                              static_cast<int>(window.session.report().rows.size()));
    for (int i = 0; i < rows; ++i) {
        const Row& row = window.session.report().rows[static_cast<std::size_t>(i)];
        const RECT track = TimelineTrack(window, list, i);
        std::optional<TimelineBar> bar =
            timelineBar(row, window.session.report().totals.at(0), track.right - track.left);
        if (!bar) continue;
        // The bar's edges count from the track's left edge: a track starting at 200 and a bar from
        // 50 to 90 give 250 to 290. That is in the list's coordinates, hence the mapping to the
        // main window below.
        RECT place{track.left + bar->left, track.top, track.left + bar->right, track.bottom};
        MapWindowPoints(list, window.handle, reinterpret_cast<POINT*>(&place), 2);
        elements.push_back({BarName(window, row), place, true});
    }
}

}  // namespace

std::vector<AccessibleElement> PaintedElements(const MainWindow& window) {
    std::vector<AccessibleElement> elements;
    elements.push_back({toolHint(window.session.tool(), window.session.language()),
                        ScaledBox(window, HeaderHintBox(window.layoutWidth))});
    AddCards(window, elements);
    AddTimelineBars(window, elements);
    return elements;
}
