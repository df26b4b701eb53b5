#pragma once
// Bringing the window's controls in line with the application state.
#include "core/table.h"
#include "text/text_table.h"
#include "ui/main_window.h"

// Replaces the list's rows; the caller keeps the list from drawing meanwhile.
void FillList(HWND list, const Table& table, bool numeric);
// The table of the document that the input list shows.
const Table& TableInView();

// Brings the lists, captions, title and command states in line with appState.
void Refresh(int selectRow);
int SelectedRow();
void UpdateCommandStates();
void UpdateTitle();
