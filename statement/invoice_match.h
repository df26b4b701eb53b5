#pragma once
// The invoice a payment's purpose names among the invoices of a document:
// a token equal to an invoice ID first, else one equal to it whatever the
// letter case; exactly one invoice found, or none.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/table.h"

// Views of the invoice IDs of a table, which must outlive it.
struct InvoiceIndex {
    std::unordered_set<std::string_view> ids;
    std::unordered_multimap<std::string, std::string_view> byLowerCase;
};

// From the invoice rows (ID, amount) of a payments document.
InvoiceIndex indexInvoices(const Table& invoices);

std::optional<std::string> invoiceNamed(const std::vector<std::string>& tokens,
                                        const InvoiceIndex& invoices);
