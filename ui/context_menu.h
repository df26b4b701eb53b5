#pragma once
// The right-click menu of the two lists.
#include "ui/main_window.h"

// The menu of the list with that id, each item greyed out exactly when its
// command would do nothing. The caller destroys it.
HMENU CreateContextMenu(const MainWindow& window, int listId);
// Shows the list's menu at the screen position of WM_CONTEXTMENU (-1 from the
// keyboard: below the selected row) and runs the chosen command.
void ShowContextMenu(const MainWindow& window, HWND list, LPARAM position);
