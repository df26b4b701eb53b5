#pragma once
// The main window's process-wide handles and the helpers all window code
// shares. Sizes passed to these helpers are 96-DPI units.
#include <windows.h>
// The common controls header needs the types of windows.h first.
#include <commctrl.h>

#include <string>

#include "core/table.h"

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
};

extern HINSTANCE ModuleInstance;
extern HWND MainWindow;
extern HICON LargeIcon;
extern HICON SmallIcon;
extern int EffectiveDpi;
extern HFONT BodyFont, StrongFont, SmallFont, TitleFont, FigureFont;
extern HIMAGELIST ListImages;
extern int LayoutWidth, LayoutHeight, ReportTop;
extern bool Refreshing;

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
HWND ControlById(int id);

void Refresh(int selectRow);
int SelectedRow();
void UpdateCommandStates();
void updateTitle();

void OnCommand(int id, int notification);
bool PromptUnsavedChanges();
// A file dropped on the window opens as with Open TSV, when Open is allowed.
void OpenDroppedFile(const std::u16string& path);
void DeleteSelectedRow();

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
