#pragma once
// The message loop, which turns the keys of the key table into commands.

// Runs until WM_QUIT; returns its code.
int RunMessageLoop();
