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

    Session session(ToolKind::Plan, Language::Russian);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    ProgramResources program{.moduleInstance = GetModuleHandleW(nullptr),
                             .effectiveDpi = MeasureEffectiveDpi()};
    LoadIcons(program);
    if (!RegisterMainClass(session.tool(), program)) return ExitRegisterFailed;
    HWND window = CreateMainWindow(session, program);
    if (!window) return ExitCreateFailed;
    MainWindowOf(window)->palette = HighContrastPalette(GetSysColor);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    RunMessageLoop(window);
    DestroyIcons(program);
    return ExitNormal;
}
