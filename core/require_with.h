#pragma once
// A form of require for the hot paths: the message, with its optional detail,
// is only assembled when the condition fails, so success costs no allocation.
#include <string_view>

void requireWith(bool condition, std::string_view message, std::string_view detail = {});
