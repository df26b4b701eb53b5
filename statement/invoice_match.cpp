#include "statement/invoice_match.h"

namespace {

std::string lowerAscii(std::string text) {
    for (char& byte : text) {
        if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte + ('a' - 'A'));
    }
    return text;
}

std::optional<std::string> onlyOne(const std::set<std::string>& found) {
    if (found.size() != 1) return std::nullopt;
    return *found.begin();
}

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
    std::set<std::string> exact;
    for (const std::string& token : tokens) {
        if (invoices.ids.contains(token)) exact.insert(token);
    }
    if (!exact.empty()) return onlyOne(exact);
    std::set<std::string> anyCase;
    for (const std::string& token : tokens) {
        const auto [first, last] = invoices.byLowerCase.equal_range(lowerAscii(token));
        for (auto found = first; found != last; ++found) anyCase.insert(found->second);
    }
    return onlyOne(anyCase);
}
