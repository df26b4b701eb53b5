/*
 * Places the tasks of a plan on a pixel track, reading day cells as numbers and scaling them to
 * edges.
 */
#include "document/timeline.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

int dayNumber(const Cell& cell) {
    int value = 0;
    // On failure from_chars leaves value alone, so it stays 0.
    std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return value;
}

int timelineOffset(int days, int span, int totalDays) {
    // The window system's MulDiv for these non-negative operands.
    const std::int64_t product = static_cast<std::int64_t>(days) * span;
    // Adding half the divisor rounds: 2 days of 3 on 100 pixels give (200 + 1) / 3 = 67. totalDays
    // must not be 0.
    return static_cast<int>((product + totalDays / 2) / totalDays);
}

std::optional<TimelineBar> timelineBar(const Row& task, const Cell& totalDays, int span) {
    const int total = dayNumber(totalDays);
    if (total <= 0 || task.size() < 5) return std::nullopt;
    TimelineBar bar;
    // A bar starts where the day before its first day ends.
    bar.left = timelineOffset(dayNumber(task[2]) - 1, span, total);
    bar.right = std::max(timelineOffset(dayNumber(task[3]), span, total), bar.left + 2);
    bar.critical = task[4] == "0";
    bar.color = bar.critical ? Colors::accent : Colors::gold;
    return bar;
}
