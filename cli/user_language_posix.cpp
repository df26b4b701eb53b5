#include <cstdlib>
#include <string_view>

#include "cli/user_language.h"

// The locale that decides message texts: the first non-empty of LC_ALL,
// LC_MESSAGES and LANG, as the C library would pick it.
Language userLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string_view locale(value);
        std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        if (language == "kk") return Language::Kazakh;
        if (language == "ru") return Language::Russian;
        return Language::English;
    }
    return Language::English;
}
