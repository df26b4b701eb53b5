#include "statement/statement_addition.h"

#include <string>
#include <unordered_set>

#include "core/tool_limits.h"
#include "statement/statement_reader.h"
#include "statement/statement_refusal.h"

namespace {

constexpr Tiyn tiynPerTenge = 100;

Tiyn roundedHalfUp(Tiyn amount) { return (amount + tiynPerTenge / 2) / tiynPerTenge; }

// The amount as the statement writes it, for the messages.
std::string writtenAmount(Tiyn amount) {
    const Tiyn tiyn = amount % tiynPerTenge;
    return std::to_string(amount / tiynPerTenge) + (tiyn < 10 ? ".0" : ".") + std::to_string(tiyn);
}

Cell wholeTenge(const IncomingPayment& payment, bool roundTiyn) {
    const auto refuse = [&](StatementRule rule) {
        throw StatementRefusal{rule, payment.place.line, payment.place,
                               writtenAmount(payment.amount)};
    };
    if (payment.amount % tiynPerTenge != 0 && !roundTiyn) refuse(StatementRule::Tiyn);
    const Tiyn tenge = roundedHalfUp(payment.amount);
    if (tenge == 0 && payment.amount > 0) refuse(StatementRule::RoundsToZero);
    if (tenge < PaymentLimits::amount.min || tenge > PaymentLimits::amount.max) {
        refuse(StatementRule::AmountOutOfRange);
    }
    return std::to_string(tenge);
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
        if (present.contains(payment.id)) {
            ++addition.alreadyThere;
            continue;
        }
        Cell amount = wholeTenge(payment, roundTiyn);
        // Cell by cell: a list would copy each cell twice.
        Row& row = document.secondary.emplace_back();
        row.reserve(3);
        row.push_back(payment.id);
        row.push_back(payment.invoice);
        row.push_back(std::move(amount));
        ++addition.added;
    }
    if (document.secondary.size() > PaymentLimits::payments) {
        throw StatementRefusal{StatementRule::TooManyPayments};
    }
    addition.document = std::move(document);
    return addition;
}
