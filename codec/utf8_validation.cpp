#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "codec/text_encoding.h"
#include "codec/utf8_sequences.h"

namespace {

// The end of the ASCII bytes from p on, looked at 32 bytes a step where
// there are 32: a whole sheet is checked, and most of its bytes are ASCII.
const unsigned char* pastAscii(const unsigned char* p, const unsigned char* const end) {
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    while (end - p >= 32) {
        std::uint64_t a = 0, b = 0, c = 0, d = 0;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + 8, 8);
        std::memcpy(&c, p + 16, 8);
        std::memcpy(&d, p + 24, 8);
        if (((a | b | c | d) & highBits) != 0) break;
        p += 32;
    }
    while (end - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        if ((word & highBits) != 0) break;
        p += sizeof word;
    }
    while (p < end && *p < 0x80) ++p;
    return p;
}

// Sixteen bytes, compared and combined byte by byte by the compilers'
// vector extensions.
using Block = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t blockSize = sizeof(Block);

Block blockAt(const char* p) {
    Block block;
    std::memcpy(&block, p, sizeof block);
    return block;
}

Block every(unsigned char byte) { return Block{} + byte; }

bool any(Block marks) {
    const Block halves = marks | __builtin_shufflevector(marks, marks, 8, 9, 10, 11, 12, 13, 14, 15,
                                                         8, 9, 10, 11, 12, 13, 14, 15);
    return std::bit_cast<std::array<std::uint64_t, 2>>(halves)[0] != 0;
}

// The bytes with every bit of top set: with top 0xC0 or 0xE0 the leads of
// sequences of at least two or three bytes.
Block withTop(Block bytes, unsigned char top) { return (bytes & every(top)) == every(top); }

// What the blocks of a text showed.
struct BlockMarks {
    // Where a continuation stands that no lead asks for, or none where one
    // does, for leads of two and three bytes.
    Block misfits{};
    // The leads whose sequences have rules beyond their length (C0, C1, E0,
    // ED) or that are four bytes long or start none (F0 on): the text is
    // then judged sequence by sequence.
    Block ruled{};
};

// Marks a block, given the bytes one and two before each of its bytes.
void mark(Block bytes, Block before1, Block before2, BlockMarks& marks) {
    const Block continuation = (bytes & every(0xC0)) == every(0x80);
    const Block due = withTop(before1, 0xC0) | withTop(before2, 0xE0);
    marks.misfits |= continuation ^ due;
    marks.ruled |= ((bytes & every(0xFE)) == every(0xC0)) | (bytes == every(0xE0)) |
                   (bytes == every(0xED)) | withTop(bytes, 0xF0);
}

// The end of the bytes from p on that hold letters: before the first
// sixteen ASCII bytes in a row that follow them in steps of sixteen.
const unsigned char* pastLetters(const unsigned char* p, const unsigned char* const end) {
    for (; end - p >= static_cast<std::ptrdiff_t>(blockSize); p += blockSize) {
        if (!any(blockAt(reinterpret_cast<const char*>(p)) & every(0x80))) return p;
    }
    return end;
}

}  // namespace

bool isWellFormedUtf8(std::string_view bytes) {
    const std::size_t size = bytes.size();
    if (size < blockSize + 2) return utf16LengthOf(bytes).has_value();
    const char* const p = bytes.data();
    // Before the text stands nothing that asks for a continuation.
    const Block first = blockAt(p), none{};
    BlockMarks marks;
    mark(first,
         __builtin_shufflevector(none, first, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                 28, 29, 30),
         __builtin_shufflevector(none, first, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                 27, 28, 29),
         marks);
    const auto markAt = [&](std::size_t at) {
        mark(blockAt(p + at), blockAt(p + at - 1), blockAt(p + at - 2), marks);
    };
    std::size_t at = blockSize;
    for (; at + blockSize <= size; at += blockSize) markAt(at);
    // The last block overlaps the one before; its bytes fit alike.
    if (at < size) markAt(size - blockSize);
    if (any(marks.ruled)) return utf16LengthOf(bytes).has_value();
    // The text must not end inside a sequence.
    const auto* const end = reinterpret_cast<const unsigned char*>(p + size);
    return !any(marks.misfits) && end[-1] < 0xC0 && end[-2] < 0xE0;
}

bool isWellFormedUtf8MostlyAscii(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    // Between ASCII bytes, a stretch of letters is well-formed by itself or not at all.
    while ((p = pastAscii(p, end)) != end) {
        const unsigned char* const letters = pastLetters(p, end);
        if (!isWellFormedUtf8(
                {reinterpret_cast<const char*>(p), static_cast<std::size_t>(letters - p)})) {
            return false;
        }
        p = letters;
    }
    return true;
}

std::optional<std::size_t> utf16LengthOf(std::string_view bytes) {
    std::size_t units = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            const unsigned char* const ascii = pastAscii(p, end);
            units += static_cast<std::size_t>(ascii - p);
            p = ascii;
            continue;
        }
        const std::size_t length = wellFormedLength(p, end);
        if (length == 0) return std::nullopt;
        p += length;
        units += length == 4 ? 2 : 1;
    }
    return units;
}
