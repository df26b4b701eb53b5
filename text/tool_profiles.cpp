#include "text/tool_profiles.h"

#include <array>

#include "text/static_texts.h"
#include "text/text_catalogue.h"

const ToolProfile& profileFor(ToolKind tool, Language language) {
    return profileTable.at(static_cast<std::size_t>(tool) * 3 + static_cast<std::size_t>(language));
}

const ToolProfile& currentProfile() { return profileFor(appState.tool, appState.language); }

std::string_view toolId(ToolKind tool) {
    static constexpr std::array<std::string_view, 3> ids = {"stock", "payments", "plan"};
    return ids.at(static_cast<std::size_t>(tool));
}

std::string_view languageId(Language language) {
    static constexpr std::array<std::string_view, 3> ids = {"ru", "kk", "en"};
    return ids.at(static_cast<std::size_t>(language));
}

const std::u16string& toolHint(ToolKind tool) {
    return TextCatalogue::lookup(std::string(toolId(tool)) + "Hint");
}

std::u16string_view windowClassName(ToolKind tool) {
    static constexpr std::array<std::u16string_view, 3> names = {u"AmbrelStock", u"AmbrelPayments",
                                                                 u"AmbrelPlan"};
    return names.at(static_cast<std::size_t>(tool));
}
