#pragma once
// The window's commands: the buttons, the language box and the keys.
#include <string>

#include "ui/main_window.h"

void OnCommand(MainWindow& window, int id, int notification);
bool PromptUnsavedChanges(MainWindow& window);
// A file dropped on the window opens as with Open TSV, when Open is allowed.
void OpenDroppedFile(MainWindow& window, const std::u16string& path);
void DeleteSelectedRow(MainWindow& window);
