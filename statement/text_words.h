#pragma once
// Bytes of a text read as one word, so that texts are compared, hashed and
// scanned a word at a time. Constant-evaluable, for the tables built at
// compile time; the compilers make each a single load.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

template <typename Word>
constexpr Word wordAt(const char* bytes) {
    std::array<char, sizeof(Word)> copy{};
    std::copy_n(bytes, copy.size(), copy.begin());
    return std::bit_cast<Word>(copy);
}

// The eight bytes of text from at on, which must all be in it.
constexpr std::uint64_t eightBytesAt(std::string_view text, std::size_t at) {
    return wordAt<std::uint64_t>(text.data() + at);
}
