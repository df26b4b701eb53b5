#pragma once
// Tooltips on the command buttons: the caption and, when a key runs the
// command too, that key ("Open TSV  (Ctrl+O)").
#include <string>

#include "ui/main_window.h"

// Gives every button of the main window its tooltip.
void AddButtonTips(const MainWindow& window);
std::u16string ButtonTip(const MainWindow& window, int id);
// The answer to the tooltips' TTN_GETDISPINFOW: the text as it is now, so a
// language switch needs nothing more.
LRESULT FillButtonTip(const MainWindow& window, NMTTDISPINFOW& request);
