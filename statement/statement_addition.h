#pragma once
// A statement's payments added to a payments document after its own
// payments, its invoices kept. A payment whose ID the document holds already
// (an overlapping statement, or one taken in before) is passed over whatever
// its invoice, so nothing is stored twice.
#include <cstddef>
#include <string_view>

#include "model/document.h"
#include "statement/incoming_payments.h"

// The payments of the statement file's bytes, matched to the document's
// invoices. Throws a StatementRefusal, at once when the document holds no
// invoice.
StatementPayments statementPaymentsFor(const Document& document, std::string_view bytes);

// The payments whose amounts hold tiyn and how much rounding them to whole
// tenge, half up, would add (below zero when it takes away).
struct TiynRounding {
    std::size_t payments = 0;
    Tiyn difference = 0;
};
TiynRounding tiynRoundingOf(const StatementPayments& payments);

struct StatementAddition {
    Document document;
    std::size_t added = 0;
    std::size_t alreadyThere = 0;
    std::size_t passedOver = 0;  // of the statement's documents
};

// Amounts with tiyn are refused unless roundTiyn; the payments limit holds
// over the whole document. Throws a StatementRefusal.
StatementAddition addStatementPayments(Document document, const StatementPayments& payments,
                                       bool roundTiyn);
