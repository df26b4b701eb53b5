#pragma once
// The modal editor for one row of the table in view, or for the safety days.
#include <windows.h>

#include "ui/main_window.h"

namespace RowEditor {

enum class Mode : unsigned char { Row = 0, SafetyDays = 1 };

// Runs the editor for row (-1 for a new row; in safety-days mode the current
// selection, kept afterwards). Throws a refusal when it cannot open.
void Open(MainWindow& window, int row, Mode mode);

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace RowEditor
