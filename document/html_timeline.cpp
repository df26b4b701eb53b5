/*
 * Draws the plan's timeline as small SVG pictures, one for the column header and one for each task
 * row. Both use the same cell width and track span, and the same total of days as their scale,
 * which is what puts a bar under its day numbers. Positions are first worked out within the track,
 * and the inset is added when they are written.
 */
#include <charconv>
#include <string>

#include "document/html_parts.h"
#include "document/timeline.h"

namespace {

// One timeline cell in CSS pixels, the track inset as in the window.
constexpr int cellWidth = 360, cellHeight = 30, daysHeight = 18;
// The track is what remains of the cell after the inset on both sides; timelineOffset and
// timelineBar are given this span, not the cell's width.
constexpr int trackSpan = cellWidth - 2 * timelineInsetX;
constexpr int trackHeight = cellHeight - 2 * timelineInsetY;
// Labels closer than this would run into each other.
constexpr int pixelsPerDigit = 7, labelGap = 8;

void appendNumber(std::string& out, int value) {
    // Twelve characters hold the longest 32-bit value, "-2147483648", so the error code of
    // to_chars is not looked at. It writes no terminator, hence the append by range.
    char digits[12];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Leaves the svg element open: the caller adds the content and closes it.
void appendSvgStart(std::string& out, std::string_view className, int height) {
    out.append("<svg class=\"");
    out.append(className);
    out.append("\" width=\"");
    appendNumber(out, cellWidth);
    out.append("\" height=\"");
    appendNumber(out, height);
    out.append("\" aria-hidden=\"true\">");
}

void appendRect(std::string& out, int x, int width, Rgb color) {
    out.append("<rect x=\"");
    appendNumber(out, x);
    out.append("\" y=\"");
    appendNumber(out, timelineInsetY);
    out.append("\" width=\"");
    appendNumber(out, width);
    out.append("\" height=\"");
    appendNumber(out, trackHeight);
    out.append("\" fill=\"");
    appendHexColor(out, color);
    out.append("\"/>");
}

// Every step-th day is labelled, the step being 1, 2 or 5 times a power of
// ten, the smallest whose labels keep apart.
int labelStep(int totalDays) {
    // The total has the most digits of the labels, so its width serves for them all: 120 days need
    // 7 * 3 + 8 = 29 pixels.
    const int width =
        pixelsPerDigit * static_cast<int>(std::to_string(totalDays).size()) + labelGap;
    for (int power = 1;; power *= 10) {
        for (int factor : {1, 2, 5}) {
            const int step = factor * power;
            // Steps run 1, 2, 5, 10, 20 and so on. One that reaches the total ends the search, as
            // day 1 is then the single label.
            if (step >= totalDays || timelineOffset(step, trackSpan, totalDays) >= width) {
                return step;
            }
        }
    }
}

}  // namespace

void appendTimelineDays(std::string& out, const Cell& totalDays) {
    appendSvgStart(out, "days", daysHeight);
    if (const int total = dayNumber(totalDays); total > 0) {
        const int step = labelStep(total);
        // Counting starts at day 1, so a step of 5 labels days 1, 6, 11.
        for (int day = 1; day <= total; day += step) {
            // At the middle of the day's slice of the track.
            const int middle = timelineInsetX + (timelineOffset(day - 1, trackSpan, total) +
                                                 timelineOffset(day, trackSpan, total)) /
                                                    2;
            out.append("<text x=\"");
            appendNumber(out, middle);
            out.append("\" y=\"13\">");
            appendNumber(out, day);
            out.append("</text>");
        }
    }
    out.append("</svg>");
}

void appendTimelineRow(std::string& out, const Row& task, const Cell& totalDays) {
    appendSvgStart(out, "bar", cellHeight);
    // The track comes first because SVG paints later shapes over earlier ones; a task without a
    // bar shows the bare track.
    appendRect(out, timelineInsetX, trackSpan, Colors::timelineTrack);
    if (std::optional<TimelineBar> bar = timelineBar(task, totalDays, trackSpan)) {
        appendRect(out, timelineInsetX + bar->left, bar->right - bar->left, bar->color);
    }
    out.append("</svg>");
}
