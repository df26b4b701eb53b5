#pragma once
// The message loop, which turns the keys of the key table into commands.

#include <windows.h>

// Runs until WM_QUIT, with the keys of the main window; returns the quit code.
int RunMessageLoop(HWND mainWindow);
