#include "statement/invoice_match.h"

#include <algorithm>

namespace {

constexpr unsigned char lowerAscii(char byte) {
    return static_cast<unsigned char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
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

std::size_t AnyCaseHash::operator()(std::string_view id) const {
    std::size_t hash = 14695981039346656037u;  // FNV-1a
    for (const char byte : id) hash = (hash ^ lowerAscii(byte)) * 1099511628211u;
    return hash;
}

bool AnyCaseEqual::operator()(std::string_view one, std::string_view other) const {
    return std::ranges::equal(one, other,
                              [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
}

bool InvoiceIndex::contains(std::string_view id) const {
    const auto [first, last] = ids.equal_range(id);
    return std::find(first, last, id) != last;
}

InvoiceIndex indexInvoices(const Table& invoices) {
    InvoiceIndex index;
    index.ids.reserve(invoices.size());
    for (const Row& row : invoices) {
        if (!row.empty()) index.ids.insert(row[0]);
    }
    return index;
}

std::optional<std::string> invoiceNamed(const std::vector<std::string>& tokens,
                                        const InvoiceIndex& invoices) {
    Found exact;
    for (const std::string& token : tokens) {
        if (invoices.contains(token)) exact.add(token);
    }
    if (exact.invoice) return exact.one();
    Found anyCase;
    for (const std::string& token : tokens) {
        const auto [first, last] = invoices.ids.equal_range(token);
        for (auto id = first; id != last; ++id) anyCase.add(*id);
    }
    return anyCase.one();
}
