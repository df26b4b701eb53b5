#pragma once
// User messages travel as thrown UTF-16 strings holding the localized text.
#include <string>
#include <string_view>

// Throws the text of a catalogue key in the current language.
[[noreturn]] void failWithKey(std::string_view key);
