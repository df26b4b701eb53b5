#pragma once
// Texts of the features added beside the catalogue (spreadsheet import, ...),
// in Russian, Kazakh and English, by key. The catalogue keeps its own keys.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace FeatureTexts {
// Russian, Kazakh and English, in Language order.
using Entry = std::array<std::u16string, 3>;
extern const std::map<std::string, Entry, std::less<>> table;

// The text of key in the current language; std::out_of_range for an unknown key.
const std::u16string& lookup(std::string_view key);
// The same with first and second put in for "%1" and "%2".
std::u16string lookupWith(std::string_view key, std::u16string_view first,
                          std::u16string_view second = {});
}  // namespace FeatureTexts
