#pragma once
// User messages travel as thrown UTF-16 strings holding the localized text.
#include "text/text_table.h"

// Throws the text of id in the current language.
[[noreturn]] void failWith(TextId id);
