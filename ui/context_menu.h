#pragma once
// The right-click menu of the two lists.
#include "ui/main_window.h"

// The menu of the list with that id, each item greyed out exactly when its
// command would do nothing. The caller destroys it.
HMENU CreateContextMenu(int listId);
// Shows the list's menu at the screen position of WM_CONTEXTMENU (-1 from the
// keyboard: below the selected row) and runs the chosen command.
void ShowContextMenu(HWND list, LPARAM position);
