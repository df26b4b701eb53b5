#pragma once
// Copy, paste, undo and redo.
#include "ui/main_window.h"

// Runs the command, which the caller found enabled; ignored while a modal
// dialog or message box is open.
void RunEditCommand(MainWindow& window, int id);
