#include "ui/accessible_elements.h"

#include <algorithm>

#include "document/text_encoding.h"
#include "document/timeline.h"
#include "model/document.h"
#include "text/tool_profiles.h"
#include "ui/painting.h"
#include "ui/window_helpers.h"

namespace {

RECT ScaledBox(const Box& box) {
    return RECT{Scale(box.x), Scale(box.y), Scale(box.x + box.width), Scale(box.y + box.height)};
}

void AddCards(std::vector<AccessibleElement>& elements) {
    const std::vector<std::u16string>& labels = currentProfile().summaryLabels;
    const int n = static_cast<int>(labels.size());
    for (int k = 0; k < n; ++k) {
        elements.push_back(
            {labels[k] + u": " + CardValue(k), ScaledBox(CardBox(k, n, Window.layoutWidth))});
    }
}

// "ID name: first day 3, last day 5, slack 1", in the report's own column titles.
std::u16string BarName(const Row& row) {
    const std::vector<std::u16string>& titles = currentProfile().reportColumns;
    std::u16string name = utf8ToUtf16(row[0]) + u" " + utf8ToUtf16(row[1]) + u":";
    for (std::size_t j = 2; j <= 4; ++j) {
        name += (j == 2 ? u" " : u", ") + titles[j] + u" " + utf8ToUtf16(row[j]);
    }
    return name;
}

void AddTimelineBars(std::vector<AccessibleElement>& elements) {
    if (appState.tool != ToolKind::Plan || appState.report.totals.empty()) return;
    HWND list = ControlById(ReportList);
    const int rows =
        std::min(ListView_GetItemCount(list), static_cast<int>(appState.report.rows.size()));
    for (int i = 0; i < rows; ++i) {
        const Row& row = appState.report.rows[static_cast<std::size_t>(i)];
        const RECT track = TimelineTrack(list, i);
        std::optional<TimelineBar> bar =
            timelineBar(row, appState.report.totals.at(0), track.right - track.left);
        if (!bar) continue;
        RECT place{track.left + bar->left, track.top, track.left + bar->right, track.bottom};
        MapWindowPoints(list, MainWindow, reinterpret_cast<POINT*>(&place), 2);
        elements.push_back({BarName(row), place, true});
    }
}

}  // namespace

std::vector<AccessibleElement> PaintedElements() {
    std::vector<AccessibleElement> elements;
    elements.push_back(
        {toolHint(appState.tool, appState.language), ScaledBox(HeaderHintBox(Window.layoutWidth))});
    AddCards(elements);
    AddTimelineBars(elements);
    return elements;
}
