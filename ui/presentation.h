#pragma once
// Bringing the window's controls in line with the application state.
#include "core/table.h"
#include "ui/main_window.h"

// The separator between a caption and its detail: three spaces, U+00B7, three spaces.
inline constexpr char16_t DetailSeparator[] = u"   \u00B7   ";

// Replaces the list's rows; the caller keeps the list from drawing meanwhile.
void FillList(HWND list, const Table& table, bool numeric);
// The table of the document that the input list shows.
const Table& TableInView();
