#include "document/timeline.h"

#include <gtest/gtest.h>

namespace {

// Day d of the project is the d-th of the equal slices of the track.
TEST(Timeline, BarsCoverTheirDaysOfTheTrack) {
    struct Case {
        Row task;
        Cell totalDays;
        int span;
        int left, right;
        Rgb color;
    };
    const Case cases[] = {
        {{"A", "a", "1", "3", "0"}, "10", 200, 0, 60, Colors::accent},
        {{"J", "j", "10", "10", "0"}, "10", 200, 180, 200, Colors::accent},
        // The four tasks of a project of 8 days on a track of 160 pixels.
        {{"A", "a", "1", "3", "0"}, "8", 160, 0, 60, Colors::accent},
        {{"B", "b", "4", "5", "2"}, "8", 160, 60, 100, Colors::gold},
        {{"C", "c", "4", "7", "0"}, "8", 160, 60, 140, Colors::accent},
        {{"D", "d", "8", "8", "0"}, "8", 160, 140, 160, Colors::accent},
        // Never narrower than two pixels; slices rounded to the nearest pixel.
        {{"K", "k", "1", "1", "3"}, "365", 200, 0, 2, Colors::gold},
        {{"L", "l", "2", "2", "0"}, "3", 100, 33, 67, Colors::accent},
    };
    for (const Case& c : cases) {
        std::optional<TimelineBar> bar = timelineBar(c.task, c.totalDays, c.span);
        ASSERT_TRUE(bar.has_value()) << c.task[0];
        EXPECT_EQ(bar->left, c.left) << c.task[0];
        EXPECT_EQ(bar->right, c.right) << c.task[0];
        EXPECT_EQ(bar->color, c.color) << c.task[0];
    }
}

TEST(Timeline, NoBarWithoutAProjectLengthOrAWholeRow) {
    EXPECT_FALSE(timelineBar({"A", "a", "1", "3", "0"}, "0", 200).has_value());
    EXPECT_FALSE(timelineBar({"A", "a", "1", "3"}, "10", 200).has_value());
}

}  // namespace
