#include <memory_resource>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/engines.h"
#include "core/field_rules.h"
#include "core/id_key.h"
#include "core/report_line.h"
#include "core/table_schema.h"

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

constexpr const TableSchema& invoices = TableSchemas::invoices;
constexpr const TableSchema& payments = TableSchemas::payments;
// A row's cells: its table's tag, then the table's columns.
constexpr std::size_t invoiceIdCell = 1;
constexpr std::size_t invoiceAmountCell = 2;
constexpr std::size_t paymentIdCell = 1;
constexpr std::size_t paymentInvoiceCell = 2;
constexpr std::size_t paymentAmountCell = 3;
static_assert(invoices.columns[invoiceIdCell - 1].kind == ColumnKind::Id &&
              invoices.columns[invoiceAmountCell - 1].kind == ColumnKind::Number &&
              payments.columns[paymentIdCell - 1].kind == ColumnKind::Id &&
              payments.columns[paymentInvoiceCell - 1].kind == ColumnKind::InvoiceId &&
              payments.columns[paymentAmountCell - 1].kind == ColumnKind::Number);

bool hasTag(RowView row, std::string_view tag) { return !row.empty() && row.front() == tag; }

// The rows are walked by reference; a refusal finds its row's index from it.
std::size_t indexOf(std::span<const RowView> table, const RowView& row) {
    return static_cast<std::size_t>(&row - table.data());
}

std::int64_t parseAmount(std::span<const RowView> table, const RowView& row,
                         const TableSchema& schema, std::size_t column) {
    try {
        return parseBoundedInt(row[column], schema.columns[column - 1].range);
    } catch (Refusal& refusal) {
        refusal.row = indexOf(table, row);
        refusal.column = column;
        throw;
    }
}

// An ID of a row met before in a row of the same tag: out of line, so that
// the loops keep their registers for the rows that pass.
[[noreturn, gnu::cold, gnu::noinline]] void refuseSecond(RefusalRule rule,
                                                         std::span<const RowView> table,
                                                         const RowView& row, std::size_t column) {
    refuseRepeated(rule, table, 0, indexOf(table, row), column, true);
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
        if (hasTag(row, payments.tag)) continue;
        if (!hasTag(row, invoices.tag) || row.size() != invoices.columns.size() + 1) {
            refuseInput(RefusalRule::Invalid, indexOf(table, row));
        }
        const CellView invoiceId = row[invoiceIdCell];
        checkId(table, row, invoiceIdCell);
        const std::int64_t amount = parseAmount(table, row, invoices, invoiceAmountCell);
        const auto [account, isNew] =
            accounts.try_emplace(keyOf(invoiceId), Account{invoiceId, amount, 0});
        if (!isNew) {
            refuseSecond(RefusalRule::Repeat, table, row, invoiceIdCell);
        }
        reportLines.push_back(&account->second);
    }
    if (accounts.empty() || accounts.size() > invoices.rowLimit) {
        throw Refusal{.rule = RefusalRule::Invalid};
    }

    std::size_t paymentCount = 0;
    for (const RowView& row : table) {
        if (!hasTag(row, payments.tag)) continue;
        ++paymentCount;
        if (row.size() != payments.columns.size() + 1 || paymentCount > payments.rowLimit) {
            refuseInput(RefusalRule::Invalid, indexOf(table, row));
        }
        const CellView paymentId = row[paymentIdCell];
        const CellView invoiceId = row[paymentInvoiceCell];
        checkId(table, row, paymentIdCell);
        const IdKey invoice = keyOf(invoiceId);
        auto account = accounts.find(invoice);
        // Every key in the map passed the ID rule: the invoice ID of a known
        // account needs no second check.
        if (account == accounts.end()) checkId(table, row, paymentInvoiceCell);
        const std::int64_t amount = parseAmount(table, row, payments, paymentAmountCell);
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
            refuseSecond(RefusalRule::Conflict, table, row, paymentIdCell);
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
