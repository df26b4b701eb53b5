#pragma once
// Small helpers all window code shares. Sizes passed to them are 96-DPI units.
#include <string>

#include "ui/main_window.h"

// UTF-16 text for the wide Win32 calls (wchar_t is 16 bits on Windows).
inline const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

int Scale(int n);
int Unscale(int n);
void ShowWarning(HWND owner, const std::u16string& text);

HWND CreateChild(HWND parent, const wchar_t* className, int id, DWORD style, const wchar_t* text,
                 DWORD exStyle);
void SetControlFont(HWND window, HFONT font);
void MoveScaled(HWND window, int x, int y, int width, int height);
void SetTextIfChanged(HWND window, const std::u16string& text);
HWND ControlById(int id);
