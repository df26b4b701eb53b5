#pragma once
// The plan timeline as the window and the HTML report draw it. Day d of the
// project is the d-th of `total` equal slices of the track, the track being
// the timeline cell less an inset on every side.
#include <optional>

#include "core/table.h"
#include "document/window_colors.h"

// The insets of the track in its cell, in 96-DPI units.
inline constexpr int timelineInsetX = 7;
inline constexpr int timelineInsetY = 8;

// Pixels from the track's left edge.
struct TimelineBar {
    int left = 0;
    int right = 0;
    bool critical = false;  // no slack
    Rgb color;              // green for a critical task, gold for one with slack
};

// A day number or count of the plan report as a number; 0 when it is none.
int dayNumber(const Cell& cell);

// Pixels from the track's left edge to the end of `days` days, rounded to
// the nearest pixel.
int timelineOffset(int days, int span, int totalDays);

// The bar of a plan report row (ID, name, first day, last day, slack) on a
// track `span` pixels wide, at least 2 pixels wide; none when the row or the
// project length cannot be drawn.
std::optional<TimelineBar> timelineBar(const Row& task, const Cell& totalDays, int span);
