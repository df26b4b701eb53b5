#pragma once
// The system clipboard's Unicode text.
#include <string>

bool ClipboardHasText();
// The clipboard's text, empty when it holds none.
std::u16string ClipboardText();
// Replaces the clipboard's content with the text.
void PutOnClipboard(const std::u16string& text);
