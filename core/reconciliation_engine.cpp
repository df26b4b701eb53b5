#include <memory_resource>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/engines.h"
#include "core/field_rules.h"
#include "core/report_line.h"

namespace ReconciliationEngine {

namespace {

// What one report line sums up: an invoice (billed at least 1) or an ID that
// only payments named (billed 0).
struct Account {
    std::int64_t billed = 0;
    std::int64_t paid = 0;
};

struct AcceptedPayment {
    std::string_view invoiceId;
    std::int64_t amount;
};

bool hasTag(const Row& row, std::string_view tag) { return !row.empty() && row.front() == tag; }

std::int64_t parseAmount(const Cell& cell) { return parseBoundedInt(cell, 1, 999999999); }

}  // namespace

void run(const Table& table) {
    // Every key is a view into the table's own cells: the table outlives the run.
    // Invoice amounts and payment sums share one map, so the report lines, kept
    // in order as pointers into it, need no further lookups; that list, not
    // the maps, gives the report order, so the maps may be hashed.
    // The maps' nodes come from one arena, freed at once when the run ends.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_map<std::string_view, Account> accounts(&arena);
    std::pmr::unordered_map<std::string_view, AcceptedPayment> acceptedPayments(&arena);
    accounts.reserve(table.size());
    acceptedPayments.reserve(table.size());
    std::vector<const std::pair<const std::string_view, Account>*> reportLines;
    std::int64_t duplicatesSkipped = 0;

    // Invoices first, wherever they stand, so their errors come before any payment's.
    for (const Row& row : table) {
        if (hasTag(row, "P")) continue;
        require(hasTag(row, "I") && row.size() == 3, "Expected I or P record");
        const Cell& invoiceId = row[1];
        checkId(invoiceId);
        const std::int64_t amount = parseAmount(row[2]);
        const auto [account, isNew] = accounts.try_emplace(invoiceId, Account{amount, 0});
        require(isNew, "Duplicate invoice: ", invoiceId);
        reportLines.push_back(&*account);
    }
    require(!accounts.empty() && accounts.size() <= 500, "Expected 1-500 invoices");

    std::size_t paymentCount = 0;
    for (const Row& row : table) {
        if (!hasTag(row, "P")) continue;
        ++paymentCount;
        require(row.size() == 4 && paymentCount <= 500,
                "Expected up to 500 payments with four columns");
        const Cell& paymentId = row[1];
        const Cell& invoiceId = row[2];
        checkId(paymentId);
        checkId(invoiceId);
        const std::int64_t amount = parseAmount(row[3]);
        const auto [accepted, isNew] =
            acceptedPayments.try_emplace(paymentId, AcceptedPayment{invoiceId, amount});
        if (isNew) {
            // A new account here is an ID that is no invoice, seen for the first time.
            const auto [account, firstPayment] = accounts.try_emplace(invoiceId);
            if (firstPayment) reportLines.push_back(&*account);
            account->second.paid += amount;
            continue;
        }
        const AcceptedPayment& earlier = accepted->second;
        require(earlier.invoiceId == invoiceId && earlier.amount == amount,
                "Conflicting payment: ", paymentId);
        ++duplicatesSkipped;
    }

    ReportWriter report;
    report.line("Invoice", "Billed", "Paid", "Due", "Overpaid", "Unmatched");
    std::int64_t dueSum = 0;
    std::int64_t overpaidSum = 0;
    std::int64_t unmatchedSum = 0;
    for (const auto* line : reportLines) {
        const auto& [id, account] = *line;
        const std::int64_t billed = account.billed;
        const std::int64_t paid = account.paid;
        const bool isInvoice = billed > 0;
        const std::int64_t due = billed > paid ? billed - paid : 0;
        const std::int64_t overpaid = isInvoice && paid >= billed ? paid - billed : 0;
        const std::int64_t unmatched = isInvoice ? 0 : paid;
        dueSum += due;
        overpaidSum += overpaid;
        unmatchedSum += unmatched;
        report.line(id, billed, paid, due, overpaid, unmatched);
    }
    report.line("TOTAL", dueSum, overpaidSum, unmatchedSum, duplicatesSkipped);
    report.commit();
}

}  // namespace ReconciliationEngine
