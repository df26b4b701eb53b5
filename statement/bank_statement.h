#pragma once
// A bank statement in the client-bank exchange format as its lines say it:
// the statement's own accounts, the balance sections' received totals and
// every document with the fields the payments are made from. Texts are as
// written, trimmed, in UTF-8; amounts are in tiyn.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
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

// The texts of a document are views, as most of a statement is read only to
// be passed over: of the bytes it was read from, or of its statement's own
// texts.
struct BankDocument {
    DocumentPlace place;
    DocumentForm form = DocumentForm::Russian;
    std::optional<Tiyn> amount;    // Russian
    std::optional<Tiyn> incoming;  // Kazakh
    std::optional<Tiyn> outgoing;  // Kazakh
    std::string_view payerAccount;
    std::string_view payerTaxNumber;
    std::string_view payeeAccount;
    std::string_view currency;
    std::string_view purpose;  // the main line and its continuations joined by spaces
};

struct BalanceSection {
    std::size_t line = 0;
    std::string account = {};  // empty when the section names none
    std::optional<Tiyn> received = {};
};

// The bytes a statement is read from must outlive it. Its own texts are
// those its documents do not find as they are in the bytes (the text of a
// file in a code page, values with a quote written as "", purposes joined
// from their lines); they stay where they are as the statement moves, but a
// copy of a statement still points into the texts of the original.
struct BankStatement {
    std::string version;
    std::vector<std::string> accounts;
    std::vector<BalanceSection> balances;
    std::vector<BankDocument> documents;
    std::deque<std::string> ownTexts;
};
