/*
 * Picks the Language from the primary part of the Windows display language, so regional variants
 * count alike.
 */
#include <windows.h>

#include "cli/user_language.h"

Language userLanguage() {
    switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
        case LANG_KAZAK:
            return Language::Kazakh;
        case LANG_RUSSIAN:
            return Language::Russian;
        default:
            return Language::English;
    }
}
