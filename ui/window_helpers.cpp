#include "ui/window_helpers.h"

#include <windowsx.h>

#include <string>

void ShowWarning(HWND owner, const Session& session, const std::u16string& text) {
    MessageBoxW(owner, Wide(text), Wide(session.profile().windowTitle), MB_OK | MB_ICONWARNING);
}

HWND CreateChild(const MainWindow& window, HWND parent, const wchar_t* className, int id,
                 DWORD style, const wchar_t* text, DWORD exStyle) {
    HWND child = CreateWindowExW(exStyle, className, text, style | WS_CHILD | WS_VISIBLE, 0, 0, 1,
                                 1, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 window.program.moduleInstance, nullptr);
    SetControlFont(child, window.bodyFont);
    return child;
}

void SetControlFont(HWND window, HFONT font) { SetWindowFont(window, font, TRUE); }

// Moving a window repaints it, even to where it is (a tenth of a refresh for
// the buttons under Wine): a window already in place stays.
void MoveScaled(const MainWindow& window, HWND control, int x, int y, int width, int height) {
    const RECT target{window.Scale(x), window.Scale(y), window.Scale(x) + window.Scale(width),
                      window.Scale(y) + window.Scale(height)};
    RECT current{};
    GetWindowRect(control, &current);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&current), 2);
    if (EqualRect(&current, &target)) return;
    MoveWindow(control, target.left, target.top, target.right - target.left,
               target.bottom - target.top, TRUE);
}

// Setting a window's text repaints it (half a millisecond a button under
// Wine): a text that reads the same is left alone.
void SetTextIfChanged(HWND window, const std::u16string& text) {
    wchar_t shown[161] = {};
    const int length = GetWindowTextW(window, shown, 161);
    const std::u16string_view current(reinterpret_cast<const char16_t*>(shown),
                                      static_cast<std::size_t>(length));
    if (current != text) SetWindowTextW(window, Wide(text));
}
