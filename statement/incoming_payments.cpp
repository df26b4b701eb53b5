#include "statement/incoming_payments.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "core/field_rules.h"
#include "statement/letter_case.h"
#include "statement/payment_id.h"
#include "statement/purpose_reading.h"
#include "statement/statement_refusal.h"
#include "statement/text_words.h"

namespace {

[[noreturn]] void refuse(StatementRule rule, const BankDocument& document,
                         std::string detail = {}) {
    throw StatementRefusal{rule, document.place.line, document.place, std::move(detail)};
}

bool isTenge(std::string_view currency) {
    return currency.empty() || lowerCase(currency) == "kzt" || currency == "398";
}

constexpr char folded(char byte) { return byte >= 'a' && byte <= 'z' ? byte - 0x20 : byte; }

// Accounts compared whatever the letter case of an IBAN's letters, from
// the end, where the accounts of one bank differ: most other accounts are
// told by their last byte, before the bytes are compared.
bool sameAccount(std::string_view one, std::string_view other) {
    if (one.size() != other.size()) return false;
    if (one.empty()) return true;
    if (folded(one.back()) != folded(other.back())) return false;
    if (one == other) return true;
    for (std::size_t i = one.size() - 1; i-- > 0;) {
        if (folded(one[i]) != folded(other[i])) return false;
    }
    return true;
}

// The statement's own accounts: those of its header and its balance
// sections, each once (they mostly name the same).
std::vector<std::string_view> ownAccounts(const BankStatement& statement) {
    std::vector<std::string_view> accounts;
    const auto add = [&](std::string_view account) {
        const auto same = [&](std::string_view own) { return sameAccount(own, account); };
        if (!account.empty() && std::ranges::none_of(accounts, same)) accounts.push_back(account);
    };
    for (const std::string& account : statement.accounts) add(account);
    for (const BalanceSection& balance : statement.balances) add(balance.account);
    return accounts;
}

// The own account that account is, if it is one.
std::optional<std::string_view> ownAccount(const std::vector<std::string_view>& accounts,
                                           std::string_view account) {
    if (account.empty()) return std::nullopt;
    for (const std::string_view own : accounts) {
        if (sameAccount(own, account)) return own;
    }
    return std::nullopt;
}

bool isOwn(const std::vector<std::string_view>& accounts, std::string_view account) {
    return ownAccount(accounts, account).has_value();
}

// The amount a document credits to the statement's accounts, nothing for
// one that credits none.
std::optional<Tiyn> creditOf(const BankDocument& document,
                             const std::vector<std::string_view>& accounts) {
    if (document.form == DocumentForm::Kazakh) {
        const Tiyn in = document.incoming.value_or(0);
        const Tiyn out = document.outgoing.value_or(0);
        if ((in > 0) == (out > 0)) refuse(StatementRule::NoDirection, document);
        return in > 0 ? std::optional(in) : std::nullopt;
    }
    if (!document.amount) refuse(StatementRule::NoAmount, document);
    return isOwn(accounts, document.payeeAccount) ? document.amount : std::nullopt;
}

// Each balance section's received total against the documents credited to
// its account (all of them where the account is not told apart).
void checkTotals(const BankStatement& statement, const std::vector<std::optional<Tiyn>>& credits,
                 const std::vector<std::string_view>& accounts) {
    const bool oneAccount = [&] {
        for (const std::string_view account : accounts) {
            if (!sameAccount(account, accounts.front())) return false;
        }
        return true;
    }();
    // Each total by the own account it is of (the empty key for the one
    // account of a statement with a single one), with its first section.
    struct Expected {
        std::string_view account;
        Tiyn received;
        const BalanceSection* section;
    };
    std::vector<Expected> expected;
    for (const BalanceSection& balance : statement.balances) {
        if (!balance.received) continue;
        const std::string_view key = oneAccount ? std::string_view() : balance.account;
        std::size_t at = 0;
        while (at < expected.size() && !sameAccount(expected[at].account, key)) ++at;
        if (at == expected.size()) expected.push_back({key, 0, &balance});
        expected[at].received += *balance.received;
    }
    for (const Expected& total : expected) {
        Tiyn credited = 0;
        for (std::size_t i = 0; i < credits.size(); ++i) {
            if (!credits[i]) continue;
            if (!total.account.empty()) {
                const std::optional<std::string_view> account =
                    ownAccount(accounts, statement.documents[i].payeeAccount);
                if (account && !sameAccount(*account, total.account)) continue;
            }
            credited += *credits[i];
        }
        if (credited != total.received) {
            const std::string& account =
                total.section->account.empty() && oneAccount && !statement.accounts.empty()
                    ? statement.accounts.front()
                    : total.section->account;
            throw StatementRefusal{StatementRule::TotalDiffers, total.section->line, std::nullopt,
                                   account};
        }
    }
}

bool isCellFor(std::string_view candidate, const InvoiceIndex& invoices) {
    return passesIdRule(candidate) && !invoices.contains(candidate);
}

std::string_view invoiceCellOf(const PurposeReading& reading, std::string_view taxNumber,
                               std::string_view id, const InvoiceIndex& invoices) {
    if (const std::optional<std::string_view> found = invoiceNamed(reading.tokens, invoices)) {
        return *found;
    }
    if (reading.named && isCellFor(reading.tokens.front(), invoices)) return reading.tokens.front();
    if (isCellFor(taxNumber, invoices)) return taxNumber;
    return id;
}

// The payments taken so far by their IDs: slots of their own, a power of
// two of them and at most half taken, each the place of a payment in their
// vector from 1 (0 for a free slot), found by a hash of its ID. Taking a
// payment allocates nothing, as a node map would for each.
class PaymentsById {
  public:
    explicit PaymentsById(std::size_t payments)
        : slots_(std::bit_ceil(2 * payments + 2)), mask_(slots_.size() - 1) {}

    // The payment with the ID of the last of payments, else nothing, that one
    // then taken as the first with it.
    const IncomingPayment* firstOrAdd(const std::vector<IncomingPayment>& payments) {
        const std::size_t index = payments.size() - 1;
        const std::string_view id = payments[index].id;
        for (std::size_t at = hashOf(id) & mask_;; at = (at + 1) & mask_) {
            if (slots_[at] == 0) {
                slots_[at] = index + 1;
                return nullptr;
            }
            const IncomingPayment& taken = payments[slots_[at] - 1];
            if (taken.id == id) return &taken;
        }
    }

  private:
    // A payment ID's first and last eight bytes hold every one of its bytes;
    // the product's high bits spread them.
    static std::size_t hashOf(std::string_view id) {
        static_assert(PaymentId::minSize >= 8);
        const std::uint64_t hash =
            id.size() ^ eightBytesAt(id, 0) ^ std::rotl(eightBytesAt(id, id.size() - 8), 29);
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15u) >> 32);
    }

    std::vector<std::size_t> slots_;
    std::size_t mask_;
};

}  // namespace

StatementPayments incomingPayments(const BankStatement& statement, const InvoiceIndex& invoices) {
    const std::vector<std::string_view> accounts = ownAccounts(statement);
    std::vector<std::optional<Tiyn>> credits;
    credits.reserve(statement.documents.size());
    for (const BankDocument& document : statement.documents) {
        if (!isTenge(document.currency)) {
            refuse(StatementRule::ForeignCurrency, document, std::string(document.currency));
        }
        credits.push_back(creditOf(document, accounts));
    }
    checkTotals(statement, credits, accounts);

    StatementPayments result;
    PurposeReading reading;  // one for every purpose, so its tokens keep their room
    result.payments.reserve(statement.documents.size());
    PaymentsById byId(statement.documents.size());
    for (std::size_t i = 0; i < statement.documents.size(); ++i) {
        const BankDocument& document = statement.documents[i];
        const bool ownTransfer =
            document.form == DocumentForm::Russian && isOwn(accounts, document.payerAccount);
        if (!credits[i] || ownTransfer) {
            ++result.passedOver;
            continue;
        }
        const std::optional<CompactDay> day = compactDate(document.place.date);
        if (!day) refuse(StatementRule::BadDate, document, document.place.date);
        const std::string_view taxNumber = document.payerTaxNumber;
        const std::string_view payer =
            document.payerAccount.empty() ? taxNumber : document.payerAccount;
        const std::optional<PaymentId> id = paymentIdOf(document.place.number, *day, payer);
        if (!id) refuse(StatementRule::NoNumber, document);
        readPurpose(document.purpose, reading);
        // Made where it is kept: it is moved nowhere.
        IncomingPayment& payment = result.payments.emplace_back();
        payment.place = document.place;
        payment.id = id->text();
        payment.invoice = invoiceCellOf(reading, taxNumber, payment.id, invoices);
        payment.amount = *credits[i];
        if (const IncomingPayment* first = byId.firstOrAdd(result.payments)) {
            throw StatementRefusal{StatementRule::DuplicateId, document.place.line, document.place,
                                   payment.id, first->place};
        }
    }
    return result;
}
