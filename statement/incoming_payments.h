#pragma once
// The payments a statement brings: its incoming documents, each with its
// payment ID, the invoice its purpose names and its exact amount. Outgoing
// documents and transfers between the statement's own accounts are passed
// over and counted. The whole statement is checked first (currencies,
// directions, the received totals of its balance sections, one ID per
// document), so it is taken whole or refused.
#include <cstddef>
#include <string>
#include <vector>

#include "statement/bank_statement.h"
#include "statement/invoice_match.h"

struct IncomingPayment {
    DocumentPlace place;
    std::string id;
    std::string invoice;  // the invoice found, else what the payer named (see below)
    Tiyn amount;
};

struct StatementPayments {
    std::vector<IncomingPayment> payments;
    std::size_t passedOver = 0;
};

// A payment matched to no invoice keeps in its invoice cell the first token
// an invoice word named, else the payer's tax number, else its payment ID:
// the first of them that passes the ID rule and is no invoice's ID. Throws a
// StatementRefusal.
StatementPayments incomingPayments(const BankStatement& statement, const InvoiceIndex& invoices);
