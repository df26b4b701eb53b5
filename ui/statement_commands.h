#pragma once
// Bank statements opened or dropped on the window: Payments adds their
// incoming payments after its own, as one step that Undo takes back; the
// other tools refuse them.
#include <string>

#include "ui/main_window.h"

// The bytes are a bank statement's (see isBankStatement).
void addStatement(MainWindow& window, const std::u16string& path, const std::string& bytes);
