// The Plan window as a user of a black high-contrast scheme sees it, for
// scripts/screenshots. Wine cannot switch high contrast on, so this sets the
// scheme's system colours and gives the window the palette the system would
// then have it choose.
#include <windows.h>

#include <iterator>

#include "ui/main_window.h"
#include "ui/message_loop.h"
#include "ui/palette.h"
#include "ui/startup.h"

int wmain() {
    const int roles[] = {COLOR_WINDOW,    COLOR_WINDOWTEXT,    COLOR_BTNFACE,  COLOR_BTNTEXT,
                         COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_GRAYTEXT, COLOR_HOTLIGHT};
    const COLORREF black[] = {RGB(0, 0, 0),       RGB(255, 255, 255), RGB(0, 0, 0),
                              RGB(255, 255, 255), RGB(26, 235, 255),  RGB(0, 0, 0),
                              RGB(63, 242, 63),   RGB(255, 255, 0)};
    SetSysColors(static_cast<int>(std::size(roles)), roles, black);

    Window.moduleInstance = GetModuleHandleW(nullptr);
    appState.tool = ToolKind::Plan;
    appState.language = Language::Russian;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    FixEffectiveDpi();
    LoadIcons();
    if (!RegisterMainClass()) return ExitRegisterFailed;
    HWND window = CreateMainWindow();
    if (!window) return ExitCreateFailed;
    Window.palette = HighContrastPalette(GetSysColor);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    RunMessageLoop();
    ReleaseResources();
    return ExitNormal;
}
