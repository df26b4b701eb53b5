#pragma once
// The main window's control ids and the one object each main window is: its
// session, fonts, controls and layout, made at WM_NCCREATE and kept in the
// window's GWLP_USERDATA.
#include <windows.h>
// The common controls header needs the types of windows.h first.
#include <commctrl.h>
#include <windowsx.h>

#include <string>
#include <vector>

#include "session/session.h"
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
    // The whole table of a list with its titles, whatever row is selected.
    CommandCopyInputTable = 126,
    CommandCopyReportTable = 127,
    // The short help box of F1.
    CommandHelp = 128,
};

// The command buttons in Tab order; a tool creates those its rules give it.
inline constexpr int commandButtons[] = {
    CommandNew,    CommandOpen,        CommandSave,          CommandExample,
    CommandExport, CommandShowPrimary, CommandShowSecondary, CommandSafetyDays,
    CommandAddRow, CommandEditRow,     CommandDeleteRow};

// What start-up fixes once for every window of the program.
struct ProgramResources {
    HINSTANCE moduleInstance = nullptr;
    HICON largeIcon = nullptr;
    HICON smallIcon = nullptr;
    // The DPI all sizes are scaled with.
    int effectiveDpi = 96;
};

// One of the two report-style list views.
class ListViewControl {
  public:
    ListViewControl() = default;
    explicit ListViewControl(HWND handle) : handle_(handle) {}
    HWND handle() const { return handle_; }
    int rowCount() const { return ListView_GetItemCount(handle_); }
    // The selected row, or -1.
    int selectedRow() const { return ListView_GetNextItem(handle_, -1, LVNI_SELECTED); }
    void select(int row) const {
        const UINT selected = LVIS_SELECTED | LVIS_FOCUSED;
        ListView_SetItemState(handle_, row, selected, selected);
    }

  private:
    HWND handle_ = nullptr;
};

// The drop-down list of the three languages, in Language order.
class LanguageComboBox {
  public:
    LanguageComboBox() = default;
    explicit LanguageComboBox(HWND handle) : handle_(handle) {}
    HWND handle() const { return handle_; }
    // The language picked, or -1 when none is.
    int picked() const { return ComboBox_GetCurSel(handle_); }
    void show(Language language) const { ComboBox_SetCurSel(handle_, static_cast<int>(language)); }
    bool listOpen() const { return ComboBox_GetDroppedState(handle_) != FALSE; }
    // A key can pick a language while the list is open; moving a box with an
    // open list hides the list without closing it, so it is closed first.
    void closeList() const {
        if (listOpen()) ComboBox_ShowDropdown(handle_, FALSE);
    }

  private:
    HWND handle_ = nullptr;
};

struct MainWindow final : SessionObserver {
    MainWindow(HWND window, Session& shown, const ProgramResources& resources)
        : handle(window), session(shown), program(resources) {}
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The session tells the window of each change.
    void refresh(int selectRow) override;
    int selectedRow() const override { return inputList.selectedRow(); }

    // Sizes in 96-DPI units to pixels and back.
    int Scale(int n) const { return MulDiv(n, program.effectiveDpi, 96); }
    int Unscale(int n) const { return MulDiv(n, 96, program.effectiveDpi); }
    // A child control, or NULL for a button the tool does not have.
    HWND Control(int id) const { return GetDlgItem(handle, id); }

    HWND handle;
    Session& session;
    const ProgramResources& program;
    HFONT bodyFont = nullptr;
    HFONT strongFont = nullptr;
    HFONT smallFont = nullptr;
    HFONT titleFont = nullptr;
    HFONT figureFont = nullptr;
    HIMAGELIST listImages = nullptr;
    // What the window paints with: its own colours, or the system's in high contrast.
    Palette palette = FixedPalette();
    ListViewControl inputList;
    ListViewControl reportList;
    LanguageComboBox languageBox;
    // The client area and the top of the report list, in 96-DPI units.
    int layoutWidth = 0;
    int layoutHeight = 0;
    int reportTop = 0;
    // While Refresh refills the lists, their notifications change nothing.
    bool refreshing = false;
    // The control that had the keyboard focus when the window was last
    // deactivated, by a message box, a dialog or another program.
    HWND focusBeforeDeactivation = nullptr;
};

// What CreateWindowExW hands to WM_NCCREATE.
struct MainWindowStart {
    Session& session;
    const ProgramResources& program;
};

// The object of a main window, or NULL before WM_NCCREATE and after WM_NCDESTROY.
MainWindow* MainWindowOf(HWND window);
