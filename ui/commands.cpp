#include "ui/main_window.h"

// Placeholder until the commands exist: every command is ignored and the
// window may always close.
void OnCommand(int, int) {}
bool PromptUnsavedChanges() { return true; }
void DeleteSelectedRow() {}
