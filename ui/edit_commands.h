#pragma once
// Copy, paste, undo and redo: their keys, when they would do something, and
// running them.
#include "ui/main_window.h"

bool IsEditCommand(int id);
// Whether the command would do something now; else running it does nothing.
bool EditCommandEnabled(int id);
// Ignored while a modal dialog or message box is open.
void RunEditCommand(int id);

// The edit command of a key pressed with Ctrl while the control targetId has
// the focus, or 0: copy and paste in the lists, undo and redo anywhere.
int EditShortcutCommand(unsigned virtualKey, bool shiftHeld, int targetId);
// Runs the edit shortcut or opens the context menu of a key message of the
// loop; false when the message is neither.
bool HandleEditKey(const MSG& message);
