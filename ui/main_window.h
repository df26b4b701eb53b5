#pragma once
// The main window's control ids, its handle and what the window code shares
// for the life of the process.
#include <windows.h>
// The common controls header needs the types of windows.h first.
#include <commctrl.h>

#include "ui/palette.h"

// Command ids (equal to the button control ids) and the other control ids.
enum CommandId : int {
    CommandNew = 101,
    CommandOpen = 102,
    CommandSave = 103,
    CommandExport = 104,
    CommandExample = 105,
    CommandAddRow = 106,
    CommandEditRow = 107,
    CommandDeleteRow = 108,
    CommandShowPrimary = 109,
    CommandShowSecondary = 110,
    CommandSafetyDays = 111,
    LanguageBox = 112,
    InputList = 113,
    ReportList = 114,
    // The editing commands of the keyboard and the context menu; no button has them.
    CommandCopyInput = 120,
    CommandCopyReport = 121,
    CommandPaste = 122,
    CommandUndo = 123,
    CommandRedo = 124,
    // Opens the focused list's context menu: a key's command, never sent as WM_COMMAND.
    CommandContextMenu = 125,
};

// The command buttons in Tab order; a tool creates those its rules give it.
inline constexpr int commandButtons[] = {
    CommandNew,    CommandOpen,        CommandSave,          CommandExample,
    CommandExport, CommandShowPrimary, CommandShowSecondary, CommandSafetyDays,
    CommandAddRow, CommandEditRow,     CommandDeleteRow};

// What the window code shares for the life of the process, beside the
// window's handle.
struct MainWindowState {
    HINSTANCE moduleInstance = nullptr;
    HICON largeIcon = nullptr;
    HICON smallIcon = nullptr;
    // 96 until start-up has measured the screen, so sizes are right even in
    // tests that create the window without running the whole start-up.
    int effectiveDpi = 96;
    HFONT bodyFont = nullptr;
    HFONT strongFont = nullptr;
    HFONT smallFont = nullptr;
    HFONT titleFont = nullptr;
    HFONT figureFont = nullptr;
    HIMAGELIST listImages = nullptr;
    // What the window paints with: its own colours, or the system's in high contrast.
    Palette palette = FixedPalette();
    // The client area and the top of the report list, in 96-DPI units.
    int layoutWidth = 0;
    int layoutHeight = 0;
    int reportTop = 0;
    // While Refresh refills the lists, their notifications change nothing.
    bool refreshing = false;
};

extern HWND MainWindow;
extern MainWindowState Window;
