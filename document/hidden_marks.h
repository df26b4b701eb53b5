#pragma once
// Characters that make a name show as something else.
#include <string_view>

// Whether UTF-8 text holds a bidirectional embedding, override or isolate
// (U+202A–U+202E, U+2066–U+2069) or U+FEFF: "\u202ERLO-evil" shows as
// "live-OLR", and a stray U+FEFF makes a second product that looks the same.
bool holdsHiddenMarks(std::string_view text);
