#include <memory_resource>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/engines.h"
#include "core/field_rules.h"
#include "core/id_key.h"
#include "core/report_line.h"

namespace ReconciliationEngine {

namespace {

// What one report line sums up: an invoice (billed at least 1) or an ID that
// only payments named (billed 0).
struct Account {
    std::string_view id;
    std::int64_t billed = 0;
    std::int64_t paid = 0;
};

struct AcceptedPayment {
    IdKey invoice;
    std::int64_t amount;
};

bool hasTag(RowView row, std::string_view tag) { return !row.empty() && row.front() == tag; }

// The rows are walked by reference; a refusal finds its row's index from it.
std::size_t indexOf(std::span<const RowView> table, const RowView& row) {
    return static_cast<std::size_t>(&row - table.data());
}

std::int64_t parseAmount(std::span<const RowView> table, const RowView& row, std::size_t column) {
    try {
        return parseBoundedInt(row[column], PaymentLimits::amount);
    } catch (Refusal& refusal) {
        refusal.row = indexOf(table, row);
        refusal.column = column;
        throw;
    }
}

// An ID cell, refused with its place when ill-formed.
void checkId(std::span<const RowView> table, const RowView& row, std::size_t column) {
    if (!passesIdRule(row[column])) {
        refuseInput(RefusalRule::Id, indexOf(table, row), column, row[column]);
    }
}

}  // namespace

void run(std::span<const RowView> table, Table& lines) {
    // Keyed by IDs that passed the ID rule; the IDs are views of cells that
    // outlive the run. Invoice amounts and payment sums share one map, so the
    // report lines, kept in order as pointers into it, need no further
    // lookups; that list, not the maps, gives the report order, so the maps
    // may be hashed. Their nodes come from one arena, freed at once.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_map<IdKey, Account, IdKeyHash> accounts(&arena);
    std::pmr::unordered_map<IdKey, AcceptedPayment, IdKeyHash> acceptedPayments(&arena);
    accounts.reserve(table.size());
    acceptedPayments.reserve(table.size());
    std::vector<const Account*> reportLines;
    std::int64_t duplicatesSkipped = 0;

    // Invoices first, wherever they stand, so their errors come before any payment's.
    for (const RowView& row : table) {
        if (hasTag(row, "P")) continue;
        if (!hasTag(row, "I") || row.size() != 3) {
            refuseInput(RefusalRule::Invalid, indexOf(table, row));
        }
        const CellView invoiceId = row[1];
        checkId(table, row, 1);
        const std::int64_t amount = parseAmount(table, row, 2);
        const auto [account, isNew] =
            accounts.try_emplace(keyOf(invoiceId), Account{invoiceId, amount, 0});
        if (!isNew) refuseInput(RefusalRule::Repeat, indexOf(table, row), 1, invoiceId);
        reportLines.push_back(&account->second);
    }
    if (accounts.empty() || accounts.size() > PaymentLimits::invoices) {
        throw Refusal{.rule = RefusalRule::Invalid};
    }

    std::size_t paymentCount = 0;
    for (const RowView& row : table) {
        if (!hasTag(row, "P")) continue;
        ++paymentCount;
        if (row.size() != 4 || paymentCount > PaymentLimits::payments) {
            refuseInput(RefusalRule::Invalid, indexOf(table, row));
        }
        const CellView paymentId = row[1];
        const CellView invoiceId = row[2];
        checkId(table, row, 1);
        const IdKey invoice = keyOf(invoiceId);
        auto account = accounts.find(invoice);
        // Every key in the map passed the ID rule: the invoice ID of a known
        // account needs no second check.
        if (account == accounts.end()) checkId(table, row, 2);
        const std::int64_t amount = parseAmount(table, row, 3);
        const auto [accepted, isNew] =
            acceptedPayments.try_emplace(keyOf(paymentId), AcceptedPayment{invoice, amount});
        if (isNew) {
            // A new account here is an ID that is no invoice, seen for the first time.
            if (account == accounts.end()) {
                account = accounts.try_emplace(invoice, Account{invoiceId, 0, 0}).first;
                reportLines.push_back(&account->second);
            }
            account->second.paid += amount;
            continue;
        }
        const AcceptedPayment& earlier = accepted->second;
        if (earlier.invoice != invoice || earlier.amount != amount) {
            refuseInput(RefusalRule::Conflict, indexOf(table, row), 1, paymentId);
        }
        ++duplicatesSkipped;
    }

    ReportWriter report(lines);
    report.line("Invoice", "Billed", "Paid", "Due", "Overpaid", "Unmatched");
    std::int64_t dueSum = 0;
    std::int64_t overpaidSum = 0;
    std::int64_t unmatchedSum = 0;
    for (const Account* account : reportLines) {
        const std::int64_t billed = account->billed;
        const std::int64_t paid = account->paid;
        const bool isInvoice = billed > 0;
        const std::int64_t due = billed > paid ? billed - paid : 0;
        const std::int64_t overpaid = isInvoice && paid >= billed ? paid - billed : 0;
        const std::int64_t unmatched = isInvoice ? 0 : paid;
        dueSum += due;
        overpaidSum += overpaid;
        unmatchedSum += unmatched;
        report.line(account->id, billed, paid, due, overpaid, unmatched);
    }
    report.line("TOTAL", dueSum, overpaidSum, unmatchedSum, duplicatesSkipped);
    report.commit();
}

}  // namespace ReconciliationEngine
