/*
 * Finds a fixed text by key in catalogueTable and returns the wording for appState.language as it
 * stands at the call, so a text fetched earlier does not follow a language change.
 */
#include "text/text_catalogue.h"

#include <stdexcept>

#include "model/document.h"
#include "text/static_texts.h"

namespace TextCatalogue {

const std::u16string& lookup(std::string_view key) {
    const auto entry = catalogueTable.find(key);
    if (entry == catalogueTable.end()) {
        throw std::out_of_range("unknown text key: " + std::string(key));
    }
    // The reference points into the constant table, so it stays valid until static destruction;
    // at() throws std::out_of_range for a language number above 2.
    return entry->second.at(static_cast<std::size_t>(appState.language));
}

std::size_t size() { return catalogueTable.size(); }

}  // namespace TextCatalogue
