#pragma once
// A bank statement in the client-bank exchange format as its lines say it:
// the statement's own accounts, the balance sections' received totals and
// every document with the fields the payments are made from. Texts are as
// written, trimmed, in UTF-8; amounts are in tiyn.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Hundredths of a tenge (or of a rouble), exact.
using Tiyn = std::int64_t;

// Where a document stands, as the user finds it in the file and in the
// bank's printout.
struct DocumentPlace {
    std::size_t line = 0;  // of the line opening the document, from 1
    std::string number = {};
    std::string date = {};
    bool operator==(const DocumentPlace&) const = default;
};

// The two forms documents are written in: Russian with one amount and the
// payee's account deciding the direction, Kazakh with an incoming and an
// outgoing amount.
enum class DocumentForm { Russian, Kazakh };

struct BankDocument {
    DocumentPlace place;
    DocumentForm form = DocumentForm::Russian;
    std::optional<Tiyn> amount;    // Russian
    std::optional<Tiyn> incoming;  // Kazakh
    std::optional<Tiyn> outgoing;  // Kazakh
    std::string payerAccount;
    std::string payerTaxNumber;
    std::string payeeAccount;
    std::string currency;
    std::string purpose;  // the main line and its continuations joined by spaces
};

struct BalanceSection {
    std::size_t line = 0;
    std::string account = {};  // empty when the section names none
    std::optional<Tiyn> received = {};
};

struct BankStatement {
    std::string version;
    std::vector<std::string> accounts;
    std::vector<BalanceSection> balances;
    std::vector<BankDocument> documents;
};
