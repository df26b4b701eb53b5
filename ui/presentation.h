#pragma once
// Bringing the window's controls in line with its session.
#include "core/table.h"
#include "text/text_table.h"
#include "ui/main_window.h"

// Replaces the list's rows; the caller keeps the list from drawing meanwhile.
void FillList(const MainWindow& window, HWND list, const Table& table, bool numeric);
// The table of the document that the input list shows.
const Table& TableInView(const Session& session);

// Brings the lists, captions, title and command states in line with the session.
void Refresh(MainWindow& window, int selectRow);
void UpdateCommandStates(const MainWindow& window);
// The data file's name, the sample's label, or empty for a new table: what
// the title and the exported page name the document by.
std::u16string DocumentName(const Session& session);
void UpdateTitle(const MainWindow& window);
