#include "statement/incoming_payments.h"

#include <map>
#include <optional>

#include "core/field_rules.h"
#include "document/text_encoding.h"
#include "statement/letter_case.h"
#include "statement/payment_id.h"
#include "statement/purpose_reading.h"
#include "statement/statement_refusal.h"

namespace {

[[noreturn]] void refuse(StatementRule rule, const BankDocument& document,
                         std::u16string detail = {}) {
    throw StatementRefusal{rule, document.place.line, document.place, std::move(detail)};
}

bool isTenge(std::u16string_view currency) {
    return currency.empty() || lowerText(currency) == u"kzt" || currency == u"398";
}

// The statement's own accounts: those of its header and its balance sections.
std::vector<std::u16string> ownAccounts(const BankStatement& statement) {
    std::vector<std::u16string> accounts;
    for (const std::u16string& account : statement.accounts) accounts.push_back(lowerText(account));
    for (const BalanceSection& balance : statement.balances) {
        if (!balance.account.empty()) accounts.push_back(lowerText(balance.account));
    }
    return accounts;
}

bool isOwn(const std::vector<std::u16string>& accounts, std::u16string_view account) {
    if (account.empty()) return false;
    const std::u16string lower = lowerText(account);
    for (const std::u16string& own : accounts) {
        if (own == lower) return true;
    }
    return false;
}

// The amount a document credits to the statement's accounts, nothing for
// one that credits none.
std::optional<Tiyn> creditOf(const BankDocument& document,
                             const std::vector<std::u16string>& accounts) {
    if (document.form == DocumentForm::Kazakh) {
        const Tiyn in = document.incoming.value_or(0);
        const Tiyn out = document.outgoing.value_or(0);
        if ((in > 0) == (out > 0)) refuse(StatementRule::NoDirection, document);
        return in > 0 ? std::optional(in) : std::nullopt;
    }
    if (!document.amount) refuse(StatementRule::NoAmount, document);
    return isOwn(accounts, document.payeeAccount) ? document.amount : std::nullopt;
}

// The key a credit is totalled under: the account it went to, in lower case,
// or the empty key for the one account of a statement with a single one.
std::u16string creditedAccount(const BankDocument& document,
                               const std::vector<std::u16string>& accounts) {
    return isOwn(accounts, document.payeeAccount) ? lowerText(document.payeeAccount)
                                                  : std::u16string();
}

// Each balance section's received total against the documents credited to
// its account (all of them where the account is not told apart).
void checkTotals(const BankStatement& statement, const std::vector<std::optional<Tiyn>>& credits,
                 const std::vector<std::u16string>& accounts) {
    const bool oneAccount = [&] {
        for (const std::u16string& account : accounts) {
            if (account != accounts.front()) return false;
        }
        return true;
    }();
    std::map<std::u16string, std::pair<Tiyn, const BalanceSection*>> expected;
    for (const BalanceSection& balance : statement.balances) {
        if (!balance.received) continue;
        const std::u16string key = oneAccount ? std::u16string() : lowerText(balance.account);
        auto& [total, first] = expected[key];
        total += *balance.received;
        if (!first) first = &balance;
    }
    for (const auto& [key, sum] : expected) {
        Tiyn credited = 0;
        for (std::size_t i = 0; i < credits.size(); ++i) {
            const std::u16string account = creditedAccount(statement.documents[i], accounts);
            if (key.empty() || account.empty() || account == key)
                credited += credits[i].value_or(0);
        }
        if (credited != sum.first) {
            const std::u16string& account =
                sum.second->account.empty() && oneAccount && !statement.accounts.empty()
                    ? statement.accounts.front()
                    : sum.second->account;
            throw StatementRefusal{StatementRule::TotalDiffers, sum.second->line, std::nullopt,
                                   account};
        }
    }
}

std::string asciiOf(std::u16string_view text) { return utf16ToUtf8(text); }

bool isCellFor(const std::string& candidate, const InvoiceIndex& invoices) {
    return passesIdRule(candidate) && !invoices.ids.contains(candidate);
}

std::string invoiceCellOf(const PurposeReading& reading, const std::string& taxNumber,
                          const std::string& id, const InvoiceIndex& invoices) {
    if (const std::optional<std::string> found = invoiceNamed(reading.tokens, invoices)) {
        return *found;
    }
    if (reading.named && isCellFor(reading.tokens.front(), invoices)) return reading.tokens.front();
    if (isCellFor(taxNumber, invoices)) return taxNumber;
    return id;
}

}  // namespace

StatementPayments incomingPayments(const BankStatement& statement, const InvoiceIndex& invoices) {
    const std::vector<std::u16string> accounts = ownAccounts(statement);
    std::vector<std::optional<Tiyn>> credits;
    for (const BankDocument& document : statement.documents) {
        if (!isTenge(document.currency)) {
            refuse(StatementRule::ForeignCurrency, document, document.currency);
        }
        credits.push_back(creditOf(document, accounts));
    }
    checkTotals(statement, credits, accounts);

    StatementPayments result;
    std::map<std::string, const BankDocument*> byId;
    for (std::size_t i = 0; i < statement.documents.size(); ++i) {
        const BankDocument& document = statement.documents[i];
        const bool ownTransfer =
            document.form == DocumentForm::Russian && isOwn(accounts, document.payerAccount);
        if (!credits[i] || ownTransfer) {
            ++result.passedOver;
            continue;
        }
        const std::optional<std::string> day = compactDate(document.place.date);
        if (!day) refuse(StatementRule::BadDate, document, document.place.date);
        const std::string taxNumber = asciiOf(document.payerTaxNumber);
        const std::string payer =
            document.payerAccount.empty() ? taxNumber : asciiOf(document.payerAccount);
        const std::optional<std::string> id = paymentIdOf(document.place.number, *day, payer);
        if (!id) refuse(StatementRule::NoNumber, document);
        const auto [first, fresh] = byId.emplace(*id, &document);
        if (!fresh) {
            throw StatementRefusal{StatementRule::DuplicateId, document.place.line, document.place,
                                   utf8ToUtf16(*id), first->second->place};
        }
        const std::string invoice =
            invoiceCellOf(readPurpose(document.purpose), taxNumber, *id, invoices);
        result.payments.push_back({document.place, *id, invoice, *credits[i]});
    }
    return result;
}
