#pragma once
// The keys the message loop turns into commands.

// The command of a key press, or 0 when the key is no shortcut. Ctrl
// shortcuts work with any focus; the plain keys only in the input list.
int ShortcutCommand(unsigned virtualKey, bool controlHeld, bool inInputList);

// Runs until WM_QUIT; returns its code.
int RunMessageLoop();
