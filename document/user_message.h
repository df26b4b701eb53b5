#pragma once
// Refusals thrown as values and turned into the user's words where a user is
// told: the window, the row editor and the command line.
#include <string>

#include "core/refusal.h"
#include "model/document.h"

// The refusal as the user reads it, in the tool's words and the language:
// its place (a sheet's file, row and column or a clipboard line) above the
// reason, when it has one.
std::u16string refusalText(const Refusal& refusal, ToolKind tool, Language language);
// Only the place; empty when there is none.
std::u16string refusalPlace(const Refusal& refusal, ToolKind tool, Language language);
