#pragma once
// Why a statement is not taken in, as a value: the rule it breaks, the
// line and the document it concerns, and the text at fault. The words the
// user reads are made from it at the edge.
#include <cstddef>
#include <optional>
#include <string>

#include "statement/bank_statement.h"

enum class StatementRule {
    NotAStatement,     // the first line is not the signature
    UnknownEncoding,   // detail: the value of the encoding key, empty when none is given
    BadText,           // the bytes are ill-formed in the declared encoding
    CutShort,          // a section or the file is not closed
    BadAmount,         // detail: the amount as written
    NoDirection,       // neither or both of the Kazakh amounts above zero
    NoAmount,          // a Russian document without its amount
    ForeignCurrency,   // detail: the currency
    NoNumber,          // no letter or digit in the document number
    BadDate,           // detail: the date as written
    DuplicateId,       // detail: the payment ID; other: the first document with it
    Tiyn,              // detail: the amount as written
    RoundsToZero,      // detail: the amount as written
    AmountOutOfRange,  // detail: the amount as written
    TotalDiffers,      // detail: the account; line: its balance section
    NoInvoices,        // the document has no invoice to match payments to
    TooManyPayments,   // the document would hold more payments than it may
};

struct StatementRefusal {
    StatementRule rule;
    std::size_t line = 0;
    std::optional<DocumentPlace> document = {};
    std::string detail = {};
    std::optional<DocumentPlace> other = {};
};
