#pragma once
// The invoice a payment's purpose names among the invoices of a document:
// a token equal to an invoice ID first, else one equal to it whatever the
// letter case; exactly one invoice found, or none.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/table.h"

struct InvoiceIndex {
    std::set<std::string, std::less<>> ids;
    std::multimap<std::string, std::string, std::less<>> byLowerCase;
};

// From the invoice rows (ID, amount) of a payments document.
InvoiceIndex indexInvoices(const Table& invoices);

std::optional<std::string> invoiceNamed(const std::vector<std::string>& tokens,
                                        const InvoiceIndex& invoices);
