#pragma once
// The invoice a payment's purpose names among the invoices of a document:
// a token equal to an invoice ID first, else one equal to it whatever the
// letter case; exactly one invoice found, or none.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table.h"

// The invoice IDs of a table, which must outlive it, in slots addressed by a
// hash of their letters in one case, so that an ID in any case and the same
// ID exactly are found by one look-up.
struct InvoiceIndex {
    std::vector<const Cell*> slots;  // a power of two of them, at most half taken
    bool contains(std::string_view id) const;
};

// From the invoice rows (ID, amount) of a payments document.
InvoiceIndex indexInvoices(const Table& invoices);

// A view of the invoice's ID cell.
std::optional<std::string_view> invoiceNamed(const std::vector<std::string>& tokens,
                                             const InvoiceIndex& invoices);
