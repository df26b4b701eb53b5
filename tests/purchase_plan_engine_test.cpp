/*
 * Checks the purchase plan engine, which turns a table of safety days and products into
 * tab-separated text or an error. The first row holds the safety days alone; each further row is
 * one product with its name and five figures. Every run goes through plan, and tests compare the
 * whole output, its end, or the error with its row and column.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/engines.h"
#include "engine_run.h"

namespace {

const std::string header = "Item\tTarget\tPacks\tUnits\tCost_KZT\n";

EngineRun plan(const Table& table) { return runEngine(PurchasePlanEngine::run, table); }

// The leading row holds the safety days, so count is the number of products, not of rows.
Table productsTable(int count) {
    Table table{{"2"}};
    for (int i = 0; i < count; ++i) table.push_back({numbered("P", i), "0", "1", "1", "1", "1"});
    return table;
}

TEST(PurchasePlanEngine, ComputesTargetPacksUnitsAndCost) {
    // Target is 5 a day times 4 + 3 days = 35. With 10 on hand 25 are missing, which takes 5 packs
    // of 6, so 30 units at 100 cost 3000. The total line gives cost, products to order and units,
    // in that order.
    const EngineRun run = plan({{"3"}, {"Tea", "10", "5", "4", "6", "100"}});
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.appended, header + "Tea\t35\t5\t30\t3000\nTOTAL\t3000\t1\t30\n");
}

// Products that need nothing still get a line with zeros but are not counted as orders. Four are
// ordered: cost 120 + 24 + 120 + 0 = 264, units 12 + 24 + 12 + 12 = 60. An order at price 0 counts
// too. Two needs exactly 24, so its packs are not rounded further.
TEST(PurchasePlanEngine, WritesEveryProductAndTotalsOnlyOrders) {
    const EngineRun run = plan({
        {"2"},
        {"Full", "50", "5", "3", "4", "7"},   // on hand above target
        {"Exact", "25", "5", "3", "4", "7"},  // on hand equals target
        {"Idle", "0", "0", "365", "4", "7"},  // no daily use
        {"One", "5", "1", "4", "12", "10"},   // need 1
        {"Two", "0", "4", "4", "12", "1"},    // need 24
        {"one", "5", "1", "4", "12", "10"},   // differs in case only
        {"One ", "5", "1", "4", "12", "0"},   // differs by a trailing space
    });
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.appended, header +
                                "Full\t25\t0\t0\t0\n"
                                "Exact\t25\t0\t0\t0\n"
                                "Idle\t0\t0\t0\t0\n"
                                "One\t6\t1\t12\t120\n"
                                "Two\t24\t2\t24\t24\n"
                                "one\t6\t1\t12\t120\n"
                                "One \t6\t1\t12\t0\n"
                                "TOTAL\t264\t4\t60\n");
}

TEST(PurchasePlanEngine, LargestValuesNeedSixtyFourBits) {
    Table table{{"365"}};
    for (int i = 0; i < 500; ++i) {
        table.push_back({numbered("P", i), "0", "9999", "365", "99999", "9999999"});
    }
    const EngineRun run = plan(table);
    ASSERT_EQ(run.error, "");
    // 9999 * 730 = 7299270 units needed, 73 packs of 99999.
    EXPECT_NE(run.appended.find("P499\t7299270\t73\t7299927\t72999262700073\n"), std::string::npos);
    // 500 times the cost of one product; even the sum of units is beyond a signed 32-bit number.
    EXPECT_TRUE(run.appended.ends_with("TOTAL\t36499631350036500\t500\t3649963500\n"));
}

TEST(PurchasePlanEngine, AcceptsUpToFiveHundredProducts) {
    EXPECT_EQ(plan(productsTable(1)).error, "");
    EXPECT_EQ(plan(productsTable(500)).error, "");
    // The limit concerns the whole table, so the error names no row.
    EXPECT_EQ(plan(productsTable(501)).error, "Invalid");
}

// The cases fix the order of checks. The safety days come first, then the products row by row;
// within a row the number of cells, the name, a repeated name, and the figures from left to right.
// So a repeated A with a bad figure is reported as a repeat, and a bad figure in row 1 comes
// before a short row 2.
TEST(PurchasePlanEngine, ReportsTheFirstViolationAndAppendsNothing) {
    const Row good = {"A", "1", "1", "1", "1", "1"};
    // Rows of the input counted from 0: the safety days, then the items.
    const FailureCase cases[] = {
        {{}, "Invalid"},
        {{{"3"}}, "Invalid"},
        {{{"3", "1"}, good}, "Invalid"},
        {{{}, good}, "Invalid"},
        {{{"366"}, {"A"}}, "Invalid row 0 column 0"},
        {{{"-1"}, good}, "Invalid row 0 column 0"},
        {{{"3"}, {"A", "1", "1", "1", "1"}}, "Invalid row 1"},
        {{{"3"}, {"", "x", "1", "1", "1", "1", "1"}}, "Invalid row 1"},
        {{{"3"}, {"", "x", "1", "1", "1", "1"}}, "Name row 1 column 0"},
        {{{"3"}, {"A\tB", "1", "1", "1", "1", "1"}}, "Name row 1 column 0"},
        {{{"3"}, good, {"A", "x", "1", "1", "1", "1"}}, "Repeat row 2 column 0 after row 1: A"},
        {{{"3"}, {"A", "x", "y", "1", "1", "1"}}, "Invalid row 1 column 1"},
        {{{"3"}, {"A", "1000000", "1", "1", "1", "1"}}, "Invalid row 1 column 1"},
        {{{"3"}, {"A", "1", "10000", "1", "1", "1"}}, "Invalid row 1 column 2"},
        {{{"3"}, {"A", "1", "1", "366", "1", "1"}}, "Invalid row 1 column 3"},
        {{{"3"}, {"A", "1", "1", "1", "0", "1"}}, "Invalid row 1 column 4"},
        {{{"3"}, {"A", "1", "1", "1", "100000", "1"}}, "Invalid row 1 column 4"},
        {{{"3"}, {"A", "1", "1", "1", "1", "10000000"}}, "Invalid row 1 column 5"},
        {{{"3"}, {"A", "1", "1", "1", "1", "z"}, {"B"}}, "Invalid row 1 column 5"},
        {{{"3"}, good, {"B"}}, "Invalid row 2"},
    };
    expectFailures(PurchasePlanEngine::run, cases);
}

}  // namespace
