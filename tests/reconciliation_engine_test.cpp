/*
 * Checks the reconciliation engine, which matches payment rows, tagged P, to invoice rows, tagged
 * I, and writes one line per invoice plus one for each unknown invoice that payments name. The two
 * kinds may be mixed in any order. Tests pass a table through reconcile and compare the text or
 * the error with its row and column.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/engines.h"
#include "engine_run.h"

namespace {

const std::string header = "Invoice\tBilled\tPaid\tDue\tOverpaid\tUnmatched\n";

EngineRun reconcile(const Table& table) { return runEngine(ReconciliationEngine::run, table); }

TEST(ReconciliationEngine, MatchesPaymentsToInvoices) {
    // A payment may stand before its invoice, as p1 does. The three identical p4 rows count as one
    // payment of 300, and the case of letters matters, so inv3 stays unpaid.
    const EngineRun run = reconcile({
        {"P", "p1", "INV1", "600"},
        {"I", "INV1", "1000"},
        {"I", "INV2", "500"},
        {"I", "INV3", "300"},
        {"I", "inv3", "40"},
        {"P", "p2", "X9", "100"},
        {"P", "p3", "INV1", "700"},
        {"P", "p4", "INV3", "300"},
        {"P", "p4", "INV3", "300"},
        {"P", "p4", "INV3", "300"},
        {"P", "p5", "X9", "50"},
        {"P", "p6", "Y1", "7"},
    });
    EXPECT_EQ(run.error, "");
    // Invoices come in input order, then the unknown ones. The total line gives due 500 + 40 =
    // 540, overpaid 300, unmatched 150 + 7 = 157, and the 2 repeated p4 rows that were left out.
    EXPECT_EQ(run.appended, header +
                                "INV1\t1000\t1300\t0\t300\t0\n"
                                "INV2\t500\t0\t500\t0\t0\n"
                                "INV3\t300\t300\t0\t0\t0\n"
                                "inv3\t40\t0\t40\t0\t0\n"
                                "X9\t0\t150\t0\t0\t150\n"
                                "Y1\t0\t7\t0\t0\t7\n"
                                "TOTAL\t540\t300\t157\t2\n");
}

TEST(ReconciliationEngine, SumsBeyondThirtyTwoBits) {
    Table table{{"I", "A", "1"}};
    // 500 payments of 999999999 make 499999999500, all unmatched because no invoice Z exists.
    for (int i = 0; i < 500; ++i) table.push_back({"P", numbered("p", i), "Z", "999999999"});
    const EngineRun run = reconcile(table);
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.appended, header +
                                "A\t1\t0\t1\t0\t0\n"
                                "Z\t0\t499999999500\t0\t0\t499999999500\n"
                                "TOTAL\t1\t0\t499999999500\t0\n");
}

TEST(ReconciliationEngine, AcceptsUpToFiveHundredInvoicesAndPayments) {
    Table table;
    for (int i = 0; i < 500; ++i) table.push_back({"I", numbered("i", i), "5"});
    // All these rows are identical, yet each counts toward the limit of 500 payments.
    for (int i = 0; i < 500; ++i) table.push_back({"P", "p", "i0", "5"});
    EXPECT_EQ(reconcile(table).error, "");

    Table tooManyPayments = table;
    tooManyPayments.push_back({"P", "p", "i0", "5"});
    // The input rows are counted from 0, so the payment too many is row 1000. An invoice too many,
    // below, gives an error without a row.
    EXPECT_EQ(reconcile(tooManyPayments).error, "Invalid row 1000");

    table.push_back({"I", "extra", "5"});
    EXPECT_EQ(reconcile(table).error, "Invalid");
}

// Tags and invoices are checked over the whole table before any payment, so a bad payment in row 0
// gives way to a bad invoice in row 1. Within a payment the order is number of cells, both IDs,
// amount, then conflict. An invoice's amount is checked before its repetition, so a second A with
// amount x is reported for the amount.
TEST(ReconciliationEngine, ReportsTheFirstViolationAndAppendsNothing) {
    const Row invoice = {"I", "A", "10"};
    // Rows of the input counted from 0, columns from the tag.
    const FailureCase cases[] = {
        {{{"X", "A", "1"}}, "Invalid row 0"},
        {{{"I", "A"}}, "Invalid row 0"},
        {{{"I", "A", "1", "1"}}, "Invalid row 0"},
        {{{}}, "Invalid row 0"},
        {{{"i", "A", "1"}}, "Invalid row 0"},
        {{{"I", "a b", "x"}}, "Id row 0 column 1: a b"},
        {{{"I", "A", "0"}}, "Invalid row 0 column 2"},
        {{{"I", "A", "1000000000"}}, "Invalid row 0 column 2"},
        {{invoice, {"I", "A", "10"}}, "Repeat row 1 column 1 after row 0: A"},
        {{invoice, {"I", "A", "x"}}, "Invalid row 1 column 2"},
        {{}, "Invalid"},
        {{{"P", "p", "A", "1"}}, "Invalid"},
        // Invoice-side errors come first wherever the payment rows stand.
        {{{"P", "p"}, {"I", "-A", "1"}}, "Id row 1 column 1: -A"},
        {{{"P", "p"}, {"Q"}}, "Invalid row 1"},
        {{{"P", "bad id", "A", "1"}}, "Invalid"},
        {{invoice, {"P", "p", "A"}}, "Invalid row 1"},
        {{invoice, {"P", "p", "A", "1", "1"}}, "Invalid row 1"},
        {{invoice, {"P", "p 1", "A b", "0"}}, "Id row 1 column 1: p 1"},
        {{invoice, {"P", "p1", "A b", "0"}}, "Id row 1 column 2: A b"},
        {{invoice, {"P", "p1", "A", "0"}}, "Invalid row 1 column 3"},
        // A conflict is named at the second payment.
        {{invoice, {"P", "p1", "A", "5"}, {"P", "p1", "A", "6"}},
         "Conflict row 2 column 1 after row 1: p1"},
        {{invoice, {"P", "p1", "A", "5"}, {"P", "p1", "B", "5"}},
         "Conflict row 2 column 1 after row 1: p1"},
        // The first payment of that ID, not an invoice of the same text.
        {{{"P", "p1", "A", "5"}, {"I", "p1", "5"}, {"I", "A", "5"}, {"P", "p1", "B", "5"}},
         "Conflict row 3 column 1 after row 0: p1"},
        {{invoice, {"P", "p1", "A", "5"}, {"P", "p1", "B", "x"}}, "Invalid row 2 column 3"},
    };
    expectFailures(ReconciliationEngine::run, cases);
}

}  // namespace
