#include "statement/invoice_match.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "statement/text_words.h"

namespace {

constexpr unsigned char lowerAscii(char byte) {
    return static_cast<unsigned char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
}

// The word of a text's bytes from at on, at below its size: those eight, or
// where fewer remain the text's last eight; a text shorter than eight bytes
// all in one. The words at 0, 8, ... below its size hold each of its bytes,
// so texts of one size are compared and hashed a word at a time.
std::uint64_t wordOfText(const char* bytes, std::size_t size, std::size_t at) {
    if (size >= 8) return wordAt<std::uint64_t>(bytes + std::min(at, size - 8));
    if (size >= 4) {
        return wordAt<std::uint32_t>(bytes) | std::uint64_t{wordAt<std::uint32_t>(bytes + size - 4)}
                                                  << 32;
    }
    return static_cast<unsigned char>(bytes[0]) |
           std::uint64_t{static_cast<unsigned char>(bytes[size / 2])} << 8 |
           std::uint64_t{static_cast<unsigned char>(bytes[size - 1])} << 16;
}

constexpr std::uint64_t caseBits = 0x2020202020202020u;

// How an ID and a token of the same length compare.
enum class Match { None, AnyCase, Exactly };

Match matchOf(std::string_view id, std::string_view token) {
    const std::size_t size = id.size();
    std::uint64_t differ = 0;
    for (std::size_t at = 0; at < size; at += 8) {
        differ |= wordOfText(id.data(), size, at) ^ wordOfText(token.data(), size, at);
    }
    if (differ == 0) return Match::Exactly;
    if ((differ & ~caseBits) != 0) return Match::None;
    // Some bytes differ in their case bit alone: letters in another case, or
    // not letters at all.
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (lowerAscii(id[i]) != lowerAscii(token[i])) return Match::None;
    }
    return Match::AnyCase;
}

// The first slot an ID is looked for in: a hash of its words with the case
// bit of every byte set (the same for an ID in any case), spread over the
// slots by the golden ratio (IDs often differ in their last byte only).
std::size_t slotOf(std::string_view id, std::size_t slotCount) {
    std::uint64_t hash = id.size();
    for (std::size_t at = 0; at < id.size(); at += 8) {
        hash = (hash ^ (wordOfText(id.data(), id.size(), at) | caseBits)) * 0xFF51AFD7ED558CCDu;
        hash ^= hash >> 32;
    }
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15u) >>
                                    (64 - std::countr_zero(slotCount)));
}

// Calls each(invoice, exactly) with the IDs equal to id whatever the letter
// case: the IDs taken from its slot on, up to the first free slot or the
// first equal to it exactly (any further one is the same text).
template <typename Each>
void forEachAnyCase(const InvoiceIndex& invoices, std::string_view id, Each each) {
    const std::size_t count = invoices.slots.size();
    for (std::size_t slot = slotOf(id, count);; slot = (slot + 1) & (count - 1)) {
        const Cell* invoice = invoices.slots[slot];
        if (invoice == nullptr) return;
        if (invoice->size() != id.size()) continue;
        if (const Match match = matchOf(*invoice, id); match != Match::None) {
            each(*invoice, match == Match::Exactly);
            if (match == Match::Exactly) return;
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
    std::optional<std::string_view> one() const {
        if (several) return std::nullopt;
        return invoice;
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

std::optional<std::string_view> invoiceNamed(const std::vector<std::string>& tokens,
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
