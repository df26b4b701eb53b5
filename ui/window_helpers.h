#pragma once
// Small helpers all window code shares. Sizes passed to them are 96-DPI units.
#include <string>

#include "ui/main_window.h"

// UTF-16 text for the wide Win32 calls (wchar_t is 16 bits on Windows).
inline const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

// A warning box captioned with the tool's title.
void ShowWarning(HWND owner, const Session& session, const std::u16string& text);

// A visible child of parent in the window's body font.
HWND CreateChild(const MainWindow& window, HWND parent, const wchar_t* className, int id,
                 DWORD style, const wchar_t* text, DWORD exStyle);
void SetControlFont(HWND window, HFONT font);
void MoveScaled(const MainWindow& window, HWND control, int x, int y, int width, int height);
void SetTextIfChanged(HWND window, const std::u16string& text);
