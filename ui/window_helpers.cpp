#include "ui/window_helpers.h"

#include <string>

#include "text/tool_profiles.h"
#include "ui/main_window.h"

int Scale(int n) { return MulDiv(n, Window.effectiveDpi, 96); }

int Unscale(int n) { return MulDiv(n, 96, Window.effectiveDpi); }

void ShowWarning(HWND owner, const std::u16string& text) {
    MessageBoxW(owner, Wide(text), Wide(currentProfile().windowTitle), MB_OK | MB_ICONWARNING);
}

HWND CreateChild(HWND parent, const wchar_t* className, int id, DWORD style, const wchar_t* text,
                 DWORD exStyle) {
    HWND child = CreateWindowExW(exStyle, className, text, style | WS_CHILD | WS_VISIBLE, 0, 0, 1,
                                 1, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 Window.moduleInstance, nullptr);
    SetControlFont(child, Window.bodyFont);
    return child;
}

void SetControlFont(HWND window, HFONT font) {
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void MoveScaled(HWND window, int x, int y, int width, int height) {
    MoveWindow(window, Scale(x), Scale(y), Scale(width), Scale(height), TRUE);
}

HWND ControlById(int id) { return GetDlgItem(MainWindow, id); }
