#include "statement/invoice_match.h"

namespace {

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& byte : lower) {
        if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte + ('a' - 'A'));
    }
    return lower;
}

// The one invoice found so far, or none when none or several were.
struct Found {
    std::optional<std::string_view> invoice;
    bool several = false;
    void add(std::string_view id) {
        several |= invoice && *invoice != id;
        invoice = id;
    }
    std::optional<std::string> one() const {
        if (!invoice || several) return std::nullopt;
        return std::string(*invoice);
    }
};

}  // namespace

InvoiceIndex indexInvoices(const Table& invoices) {
    InvoiceIndex index;
    for (const Row& row : invoices) {
        if (row.empty()) continue;
        index.ids.insert(row[0]);
        index.byLowerCase.emplace(lowerAscii(row[0]), row[0]);
    }
    return index;
}

std::optional<std::string> invoiceNamed(const std::vector<std::string>& tokens,
                                        const InvoiceIndex& invoices) {
    Found exact;
    for (const std::string& token : tokens) {
        if (invoices.ids.contains(token)) exact.add(token);
    }
    if (exact.invoice) return exact.one();
    Found anyCase;
    for (const std::string& token : tokens) {
        const auto [first, last] = invoices.byLowerCase.equal_range(lowerAscii(token));
        for (auto found = first; found != last; ++found) anyCase.add(found->second);
    }
    return anyCase.one();
}
