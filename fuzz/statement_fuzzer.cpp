// Every bank statement is either refused with a refusal that names its place
// and reads as a message, or brings payments that a payments document takes:
// IDs and invoice cells that pass the ID rule, one row per ID, amounts in
// whole tenge within the limits.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "core/field_rules.h"
#include "core/tool_limits.h"
#include "fuzz_checks.h"
#include "statement/statement_addition.h"
#include "statement/statement_messages.h"
#include "statement/statement_reader.h"
#include "statement/statement_refusal.h"

namespace {

// The name is supplied when the text is made, not when the statement is read, so one constant
// serves each refusal.
constexpr std::u16string_view fileName = u"statement.txt";

void checkRefusalText(const StatementRefusal& refusal, Language language) {
    const std::u16string text = statementRefusalText(refusal, fileName, language);
    fuzz::check(text.starts_with(fileName), "a refusal that does not name the file");
    // The reason stands after a line feed, and a message ending in one would have an empty reason.
    fuzz::check(text.find(u'\n') != std::u16string::npos && !text.ends_with(u'\n'),
                "a refusal without its reason");
}

void checkAddition(const StatementPayments& payments, bool roundTiyn, Language language) {
    // P1 is there beforehand, so the loop below also checks new payment IDs against an existing
    // row.
    const Document invoices{{{"101", "85000"}, {"INV-7", "12000"}}, {{"P1", "101", "5"}}};
    try {
        const StatementAddition addition = addStatementPayments(invoices, payments, roundTiyn);
        std::set<std::string> ids;
        for (const Row& row : addition.document.secondary) {
            fuzz::check(row.size() == 3, "a payment row without three cells");
            fuzz::check(passesIdRule(row[0]) && passesIdRule(row[1]), "a cell that is no ID");
            fuzz::check(ids.insert(row[0]).second, "a payment ID added twice");
            // The result is unused; the call matters for what it throws. Anything but a
            // StatementRefusal passes the catch below and reaches the catch-all of the entry point
            // as a finding.
            parseBoundedInt(row[2], PaymentLimits::amount);
        }
        // No payment may vanish unnoticed: each is counted as added or as already there.
        fuzz::check(addition.added + addition.alreadyThere == payments.payments.size(),
                    "payments neither added nor passed over");
    } catch (const StatementRefusal& refusal) {
        checkRefusalText(refusal, language);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto language = static_cast<Language>(data[0] % 3);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        // The index holds the same two invoices as the document in checkAddition; keep both lists
        // in step.
        const StatementPayments payments = incomingPayments(
            readBankStatement(bytes), indexInvoices({{"101", "85000"}, {"INV-7", "12000"}}));
        // Both settings of roundTiyn are tried on the same payments. A refusal of the first is
        // handled inside checkAddition, so the second still runs.
        checkAddition(payments, false, language);
        checkAddition(payments, true, language);
    } catch (const StatementRefusal& refusal) {
        checkRefusalText(refusal, language);
    } catch (...) {
        fuzz::finding("an exception other than a statement refusal");
    }
    return 0;
}
