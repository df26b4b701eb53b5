#pragma once
// Every key of the window in one table: the key, the modifiers, the command
// it runs and where it applies. The message loop runs the keys; the menus and
// tips name them from the same rows.
#include <string>

// The command of a key pressed with Ctrl and Shift held as given while the
// main window's control focusId (0: another window) has the focus, or 0.
int KeyCommand(unsigned virtualKey, bool controlHeld, bool shiftHeld, int focusId);

// The name of the command's first key as Windows menus show it ("Ctrl+O",
// "Del"), or empty when no key runs the command. Not translated.
std::u16string ShortcutName(int command);
