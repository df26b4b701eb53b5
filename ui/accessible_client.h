#pragma once
// The main window's client object for screen readers and automation: the
// system's own, which lists every child window's object, with the painted
// elements (accessible_elements.h) added after those children.
#include "ui/main_window.h"

// The answer to WM_GETOBJECT; other objects than the client are the system's.
LRESULT AnswerGetObject(const MainWindow& window, UINT message, WPARAM wParam, LPARAM lParam);
