#pragma once
// The system clipboard's Unicode text.
#include <string>

#include "ui/main_window.h"

bool ClipboardHasText();
// The clipboard's text, empty when it holds none.
std::u16string ClipboardText(const MainWindow& window);
// Replaces the clipboard's content with the text.
void PutOnClipboard(const MainWindow& window, const std::u16string& text);
