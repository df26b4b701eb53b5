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

    EXPECT_EQ(schedule(chain(101, "1")).error, "Invalid");
    EXPECT_EQ(schedule(Table(101)).error, "Invalid");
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
    // Rows counted from 0; the predecessor list is column 3.
    const FailureCase cases[] = {
        {{{"A", "a", "1"}}, "Invalid row 0"},
        {{{"A", "a", "1", "-", ""}}, "Invalid row 0"},
        {{{"A b", "", "0", "A,A"}}, "Id row 0 column 0: A b"},
        {{{"A", "", "0", "A,A"}}, "Name row 0 column 1"},
        {{{"A", "a", "0", "B,B"}}, "Refs row 0 column 3: B"},
        {{{"A", "a", "0", "B,"}}, "Id row 0 column 3: "},
        {{{"A", "a", "1", "A,,B"}}, "Id row 0 column 3: "},
        {{{"A", "a", "1", "A, B"}}, "Id row 0 column 3:  B"},
        {{{"A", "a", "1", "--"}}, "Id row 0 column 3: --"},
        {{{"A", "a", "1", "B,T0000000000000001"}}, "Id row 0 column 3: T0000000000000001"},
        {{free, {"B", "b", "1", "F"}, {"C", "c", "1", "F,B,F"}}, "Refs row 2 column 3: F"},
        {{{"A", "a", "0", "B"}}, "Invalid row 0 column 2"},
        {{{"A", "a", "366", "B"}}, "Invalid row 0 column 2"},
        {{free, {"F", "Again", "x", "-"}}, "Invalid row 1 column 2"},
        // A repeated task is named at its second row.
        {{free, {"F", "Again", "1", "-"}}, "Repeat row 1 column 0 after row 0: F"},
        // Every reading error comes before any error of the search.
        {{{"A", "a", "1", "Z"}, {"B", "b", "0", "-"}}, "Invalid row 1 column 2"},
        // An unknown predecessor at the row whose list names it; a cycle at
        // the row of the task it names.
        {{{"A", "a", "1", "Z"}}, "Missing row 0 column 3: Z"},
        {{{"A", "a", "1", "A"}}, "Cycle row 0 column 3: A"},
        {{{"A", "a", "1", "B"}, {"B", "b", "1", "A"}}, "Cycle row 0 column 3: A"},
        {{free, {"A", "a", "1", "B"}, {"B", "b", "1", "A"}}, "Cycle row 1 column 3: A"},
        {{free, {"A", "a", "1", "-"}, {"B", "b", "1", "C"}, {"C", "c", "1", "B"}},
         "Cycle row 2 column 3: B"},
        {{{"A", "a", "1", "Z"}, {"B", "b", "1", "C"}, {"C", "c", "1", "B"}},
         "Missing row 0 column 3: Z"},
        {{{"A", "a", "1", "F,B"}, {"B", "b", "1", "Q"}, free}, "Missing row 1 column 3: Q"},
    };
    expectFailures(ScheduleEngine::run, cases);
}

}  // namespace
