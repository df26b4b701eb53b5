/*
 * Takes a statement's payments into a payments document. The bytes are read and matched to the
 * document's invoices, the effect of rounding tiyn away is totalled, and the payments are appended
 * as rows, all three steps sharing one StatementPayments value. The total and the rows use the
 * same rounding, so they agree on each payment.
 */
#include "statement/statement_addition.h"

#include <array>
#include <charconv>
#include <string>
#include <unordered_set>

#include "core/tool_limits.h"
#include "statement/statement_reader.h"
#include "statement/statement_refusal.h"

namespace {

constexpr Tiyn tiynPerTenge = 100;

// Adding half a tenge before the division drops the remainder rounds half up: 1050 tiyn give 1100
// / 100 = 11, 1049 give 1099 / 100 = 10.
Tiyn roundedHalfUp(Tiyn amount) { return (amount + tiynPerTenge / 2) / tiynPerTenge; }

// The amount as the statement writes it, for the messages.
std::string writtenAmount(Tiyn amount) {
    // Tiyn under 10 need the extra zero: 1205 is written 12.05, not 12.5.
    const Tiyn tiyn = amount % tiynPerTenge;
    return std::to_string(amount / tiynPerTenge) + (tiyn < 10 ? ".0" : ".") + std::to_string(tiyn);
}

// The digits of a value, written in the caller's room.
std::string_view decimalText(Tiyn value, std::array<char, 20>& room) {
    // to_chars writes no ending null, so the length comes from the pointer it returns; the view
    // holds only while room lives.
    const char* const end = std::to_chars(room.data(), room.data() + room.size(), value).ptr;
    return {room.data(), static_cast<std::size_t>(end - room.data())};
}

// The whole tenge of a payment's amount as a payment row holds it.
Tiyn wholeTenge(const IncomingPayment& payment, bool roundTiyn) {
    const auto refuse = [&](StatementRule rule) {
        throw StatementRefusal{rule, payment.place.line, payment.place,
                               writtenAmount(payment.amount)};
    };
    if (payment.amount % tiynPerTenge != 0 && !roundTiyn) refuse(StatementRule::Tiyn);
    const Tiyn tenge = roundedHalfUp(payment.amount);
    // Kept apart from the range check: 49 tiyn round to 0 and are refused here, 50 make 1.
    if (tenge == 0 && payment.amount > 0) refuse(StatementRule::RoundsToZero);
    if (tenge < PaymentLimits::amount.min || tenge > PaymentLimits::amount.max) {
        refuse(StatementRule::AmountOutOfRange);
    }
    return tenge;
}

}  // namespace

StatementPayments statementPaymentsFor(const Document& document, std::string_view bytes) {
    if (document.primary.empty()) throw StatementRefusal{StatementRule::NoInvoices};
    return incomingPayments(readBankStatement(bytes), indexInvoices(document.primary));
}

TiynRounding tiynRoundingOf(const StatementPayments& payments) {
    TiynRounding rounding;
    for (const IncomingPayment& payment : payments.payments) {
        if (payment.amount % tiynPerTenge == 0) continue;
        ++rounding.payments;
        rounding.difference += roundedHalfUp(payment.amount) * tiynPerTenge - payment.amount;
    }
    return rounding;
}

StatementAddition addStatementPayments(Document document, const StatementPayments& payments,
                                       bool roundTiyn) {
    if (document.primary.empty()) throw StatementRefusal{StatementRule::NoInvoices};
    std::unordered_set<std::string_view> present;
    for (const Row& row : document.secondary) {
        if (!row.empty()) present.insert(row[0]);
    }
    StatementAddition addition;
    addition.passedOver = payments.passedOver;
    document.secondary.reserve(document.secondary.size() + payments.payments.size());
    for (const IncomingPayment& payment : payments.payments) {
        // Tested before the amount is rounded, so a payment already there cannot refuse the
        // statement for its tiyn or range.
        if (present.contains(payment.id)) {
            ++addition.alreadyThere;
            continue;
        }
        std::array<char, 20> room;  // the digits of any Tiyn, with its sign
        const std::string_view amount = decimalText(wholeTenge(payment, roundTiyn), room);
        // The row made at its size with each cell in place.
        const std::array<std::string_view, 3> cells = {payment.id, payment.invoice, amount};
        document.secondary.emplace_back(cells.begin(), cells.end());
        ++addition.added;
    }
    // Counted after the loop, so payments passed over take no room; a document exactly at the
    // limit is accepted.
    if (document.secondary.size() > PaymentLimits::payments) {
        throw StatementRefusal{StatementRule::TooManyPayments};
    }
    addition.document = std::move(document);
    return addition;
}
