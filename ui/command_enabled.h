#pragma once
// Whether a command would do something now: the one rule behind a button's
// state, a context menu item's greying and whether a key, a menu item or a
// double click runs it.
#include "ui/main_window.h"

bool CommandEnabled(const MainWindow& window, int id);
