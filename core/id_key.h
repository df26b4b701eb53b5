#pragma once
// Hash keys for IDs, which the engines look up thousands of times a run.
#include <cstdint>
#include <cstring>
#include <string_view>

// An ID of at most 16 bytes is given exactly by its size and two overlapping
// loads, so keys compare and hash in a few instructions. Longer texts may
// share a key; callers check the ID rule before they add a key to a map.
struct IdKey {
    std::uint64_t size, first, last;
    bool operator==(const IdKey&) const = default;
};

namespace id_key_detail {
inline std::uint64_t loadWord(const char* bytes, std::size_t size) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, size);
    return word;
}
}  // namespace id_key_detail

inline IdKey keyOf(std::string_view id) {
    using id_key_detail::loadWord;
    const std::size_t size = id.size();
    if (size >= 8) return {size, loadWord(id.data(), 8), loadWord(id.data() + size - 8, 8)};
    if (size >= 4) return {size, loadWord(id.data(), 4), loadWord(id.data() + size - 4, 4)};
    return {size, loadWord(id.data(), size), 0};
}

struct IdKeyHash {
    std::size_t operator()(const IdKey& key) const {
        return static_cast<std::size_t>(
            (((key.first ^ key.size) * 0x9E3779B97F4A7C15u) ^ key.last) * 0xC2B2AE3D27D4EB4Fu >>
            16);
    }
};
