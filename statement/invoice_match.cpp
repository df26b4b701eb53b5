#include "statement/invoice_match.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace {

constexpr unsigned char lowerAscii(char byte) {
    return static_cast<unsigned char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
}

// How an ID and a token of the same length compare: one pass tells equal
// bytes from equal letters in another case.
enum class Match { None, AnyCase, Exactly };

Match matchOf(std::string_view id, std::string_view token) {
    Match match = Match::Exactly;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (id[i] == token[i]) continue;
        if (lowerAscii(id[i]) != lowerAscii(token[i])) return Match::None;
        match = Match::AnyCase;
    }
    return match;
}

// The first slot an ID is looked for in: FNV-1a of its bytes with the case
// bit of letters set (the same for an ID in any case), spread over the
// slots by the golden ratio (IDs often differ in their last byte only).
std::size_t slotOf(std::string_view id, std::size_t slotCount) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char byte : id) {
        hash = (hash ^ (static_cast<unsigned char>(byte) | 0x20u)) * 1099511628211u;
    }
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15u) >>
                                    (64 - std::countr_zero(slotCount)));
}

// Calls each(invoice, exactly) with every ID equal to id whatever the letter
// case: the IDs taken from its slot on, up to the first free slot.
template <typename Each>
void forEachAnyCase(const InvoiceIndex& invoices, std::string_view id, Each each) {
    const std::size_t count = invoices.slots.size();
    for (std::size_t slot = slotOf(id, count);; slot = (slot + 1) & (count - 1)) {
        const Cell* invoice = invoices.slots[slot];
        if (invoice == nullptr) return;
        if (invoice->size() != id.size()) continue;
        if (const Match match = matchOf(*invoice, id); match != Match::None) {
            each(*invoice, match == Match::Exactly);
        }
    }
}

// The one invoice found so far, or none when none or several were.
struct Found {
    std::optional<std::string_view> invoice;
    bool several = false;
    void add(std::string_view id) {
        several |= invoice && invoice->data() != id.data() && *invoice != id;
        invoice = id;
    }
    std::optional<std::string> one() const {
        if (!invoice || several) return std::nullopt;
        return std::optional<std::string>(std::in_place, *invoice);
    }
};

}  // namespace

bool InvoiceIndex::contains(std::string_view id) const {
    bool found = false;
    forEachAnyCase(*this, id, [&](std::string_view, bool exactly) { found |= exactly; });
    return found;
}

InvoiceIndex indexInvoices(const Table& invoices) {
    const auto ids = static_cast<std::size_t>(
        std::ranges::count_if(invoices, [](const Row& row) { return !row.empty(); }));
    InvoiceIndex index;
    index.slots.resize(std::bit_ceil(2 * ids + 2));
    const std::size_t count = index.slots.size();
    for (const Row& row : invoices) {
        if (row.empty()) continue;
        std::size_t slot = slotOf(row[0], count);
        while (index.slots[slot] != nullptr) slot = (slot + 1) & (count - 1);
        index.slots[slot] = &row[0];
    }
    return index;
}

std::optional<std::string> invoiceNamed(const std::vector<std::string>& tokens,
                                        const InvoiceIndex& invoices) {
    Found exact;
    Found anyCase;
    for (const std::string& token : tokens) {
        forEachAnyCase(invoices, token, [&](std::string_view invoice, bool exactly) {
            anyCase.add(invoice);
            if (exactly) exact.add(invoice);
        });
    }
    return exact.invoice ? exact.one() : anyCase.one();
}
