#pragma once
// A form of require for the hot paths: the message, with its optional detail,
// is only assembled when the condition fails, so success costs no allocation,
// and the test itself is inline, so it costs no call either.
#include <string_view>

[[noreturn]] void failWith(std::string_view message, std::string_view detail);

inline void requireWith(bool condition, std::string_view message, std::string_view detail = {}) {
    if (!condition) failWith(message, detail);
}
