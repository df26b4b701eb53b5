#pragma once
// The main window's procedure: one small handler per message.
#include "ui/main_window.h"

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
