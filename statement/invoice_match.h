#pragma once
// The invoice a payment's purpose names among the invoices of a document:
// a token equal to an invoice ID first, else one equal to it whatever the
// letter case; exactly one invoice found, or none.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/table.h"

// The hash and equality of IDs whatever the letter case of their ASCII
// letters, so an ID in any case and the same ID exactly are found by one
// look-up.
struct AnyCaseHash {
    std::size_t operator()(std::string_view id) const;
};
struct AnyCaseEqual {
    bool operator()(std::string_view one, std::string_view other) const;
};

// Views of the invoice IDs of a table, which must outlive it.
struct InvoiceIndex {
    std::unordered_multiset<std::string_view, AnyCaseHash, AnyCaseEqual> ids;
    bool contains(std::string_view id) const;
};

// From the invoice rows (ID, amount) of a payments document.
InvoiceIndex indexInvoices(const Table& invoices);

std::optional<std::string> invoiceNamed(const std::vector<std::string>& tokens,
                                        const InvoiceIndex& invoices);
