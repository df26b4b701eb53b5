#pragma once
// Every fixed text of the system in Russian, Kazakh and English, by key.
#include <string>
#include <string_view>

// The separator between a caption and its detail in every language: three
// spaces, U+00B7, three spaces.
inline constexpr char16_t detailSeparator[] = u"   \u00B7   ";

namespace TextCatalogue {
// The text of key in the current language; std::out_of_range for an unknown key.
const std::u16string& lookup(std::string_view key);
// The number of keys (for tests).
std::size_t size();
}  // namespace TextCatalogue
