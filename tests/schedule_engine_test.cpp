#include <gtest/gtest.h>

#include <string>

#include "core/engines.h"
#include "engine_run.h"

namespace {

const std::string header = "ID\tTask\tFirst_day\tLast_day\tFloat_days\n";

EngineRun schedule(const Table& table) { return runEngine(ScheduleEngine::run, table); }

// A chain T0 <- T1 <- ... of the given length, each task of the given days.
Table chain(int count, const std::string& days) {
    Table table;
    for (int i = 0; i < count; ++i) {
        table.push_back({numbered("T", i), "Step", days, i == 0 ? "-" : numbered("T", i - 1)});
    }
    return table;
}

TEST(ScheduleEngine, ComputesDaysFloatAndCriticalTasks) {
    const EngineRun run = schedule({
        {"A", "Design", "3", "-"},
        {"B", "Build", "2", "A"},
        {"C", "Test", "4", "A"},
        {"D", "Ship", "1", "B,C"},
    });
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.appended, header +
                                "A\tDesign\t1\t3\t0\n"
                                "B\tBuild\t4\t5\t2\n"
                                "C\tTest\t4\t7\t0\n"
                                "D\tShip\t8\t8\t0\n"
                                "TOTAL\t8\t3\t4\n");
}

TEST(ScheduleEngine, HandlesEdgeShapes) {
    const struct {
        Table table;
        std::string body;
    } cases[] = {
        {{}, "TOTAL\t0\t0\t0\n"},
        {{{"A", "Long", "365", ""}}, "A\tLong\t1\t365\t0\nTOTAL\t365\t1\t1\n"},
        // A predecessor may come later in the table.
        {{{"A", "a", "2", "B"}, {"B", "b", "3", "-"}, {"C", "c", "1", ""}},
         "A\ta\t4\t5\t0\nB\tb\t1\t3\t0\nC\tc\t1\t1\t4\nTOTAL\t5\t2\t3\n"},
        {{{"x", "lower", "1", ""}, {"X", "upper", "2", "x"}},
         "x\tlower\t1\t1\t0\nX\tupper\t2\t3\t0\nTOTAL\t3\t2\t2\n"},
    };
    for (const auto& c : cases) {
        const EngineRun run = schedule(c.table);
        EXPECT_EQ(run.error, "");
        EXPECT_EQ(run.appended, header + c.body);
    }
}

TEST(ScheduleEngine, AcceptsUpToOneHundredTasks) {
    const EngineRun run = schedule(chain(100, "365"));
    EXPECT_EQ(run.error, "");
    EXPECT_TRUE(run.appended.ends_with("T99\tStep\t36136\t36500\t0\nTOTAL\t36500\t100\t100\n"));

    EXPECT_EQ(schedule(chain(101, "1")).error, "Up to 100 tasks");
    EXPECT_EQ(schedule(Table(101)).error, "Up to 100 tasks");
}

// IDs of every length up to 16 bytes that differ in one byte anywhere are
// different tasks, and each list may name each of them once.
TEST(ScheduleEngine, TellsApartIdsThatDifferInOneByte) {
    for (std::size_t length = 1; length <= 16; ++length) {
        for (std::size_t position = 0; position < length; ++position) {
            const std::string first(length, 'A');
            std::string second = first;
            second[position] = 'B';
            const EngineRun run = schedule({{first, "x", "1", "-"},
                                            {second, "y", "2", first},
                                            {"Z", "z", "1", first + "," + second}});
            ASSERT_EQ(run.error, "") << second;
            EXPECT_TRUE(run.appended.ends_with("TOTAL\t4\t3\t3\n")) << second;
        }
    }
}

TEST(ScheduleEngine, ReportsTheFirstViolationAndAppendsNothing) {
    const Row free = {"F", "Free", "1", "-"};
    const FailureCase cases[] = {
        {{{"A", "a", "1"}}, "Expected four task columns"},
        {{{"A", "a", "1", "-", ""}}, "Expected four task columns"},
        {{{"A b", "", "0", "A,A"}}, "Invalid ID: A b"},
        {{{"A", "", "0", "A,A"}}, "Invalid name"},
        {{{"A", "a", "0", "B,B"}}, "Repeated predecessor: B"},
        {{{"A", "a", "0", "B,"}}, "Invalid ID: "},
        {{{"A", "a", "1", "A,,B"}}, "Invalid ID: "},
        {{{"A", "a", "1", "A, B"}}, "Invalid ID:  B"},
        {{{"A", "a", "1", "--"}}, "Invalid ID: --"},
        {{{"A", "a", "1", "B,T0000000000000001"}}, "Invalid ID: T0000000000000001"},
        {{free, {"B", "b", "1", "F"}, {"C", "c", "1", "F,B,F"}}, "Repeated predecessor: F"},
        {{{"A", "a", "0", "B"}}, "Invalid number: 0"},
        {{{"A", "a", "366", "B"}}, "Invalid number: 366"},
        {{free, {"F", "Again", "x", "-"}}, "Invalid number: x"},
        {{free, {"F", "Again", "1", "-"}}, "Duplicate task: F"},
        // Every reading error comes before any error of the search.
        {{{"A", "a", "1", "Z"}, {"B", "b", "0", "-"}}, "Invalid number: 0"},
        {{{"A", "a", "1", "Z"}}, "Unknown predecessor: Z"},
        {{{"A", "a", "1", "A"}}, "Dependency cycle at A"},
        {{{"A", "a", "1", "B"}, {"B", "b", "1", "A"}}, "Dependency cycle at A"},
        {{free, {"A", "a", "1", "B"}, {"B", "b", "1", "A"}}, "Dependency cycle at A"},
        {{free, {"A", "a", "1", "-"}, {"B", "b", "1", "C"}, {"C", "c", "1", "B"}},
         "Dependency cycle at B"},
        {{{"A", "a", "1", "Z"}, {"B", "b", "1", "C"}, {"C", "c", "1", "B"}},
         "Unknown predecessor: Z"},
        {{{"A", "a", "1", "F,B"}, {"B", "b", "1", "Q"}, free}, "Unknown predecessor: Q"},
    };
    expectFailures(ScheduleEngine::run, cases);
}

}  // namespace
