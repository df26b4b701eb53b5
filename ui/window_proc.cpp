// shellapi.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "ui/window_proc.h"

#include <string>

#include "text/text_table.h"
#include "ui/accessible_client.h"
#include "ui/commands.h"
#include "ui/context_menu.h"
#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/painting.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

namespace {

bool ReportListExists() { return ControlById(ReportList) != nullptr; }

LRESULT OnCreate(HWND window) {
    MainWindow = window;
    Window.palette = CurrentPalette();
    CreateMainControls();
    DragAcceptFiles(window, TRUE);
    return 0;
}

// Of several dropped files the first one opens. The drop is released before
// the unsaved-changes question, so the dragging program is not kept waiting.
LRESULT OnDropFiles(HDROP drop) {
    std::u16string path(DragQueryFileW(drop, 0, nullptr, 0), u'\0');
    const UINT copied = path.empty()
                            ? 0
                            : DragQueryFileW(drop, 0, reinterpret_cast<wchar_t*>(path.data()),
                                             static_cast<UINT>(path.size() + 1));
    DragFinish(drop);
    if (copied == path.size() && !path.empty()) OpenDroppedFile(path);
    return 0;
}

LRESULT OnSize(WPARAM kind) {
    if (kind != SIZE_MINIMIZED && ReportListExists()) Layout();
    return 0;
}

LRESULT OnPaint(HWND window) {
    // EndPaint on every way out, or a failed paint would be repeated forever.
    struct PaintScope {
        HWND window;
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        ~PaintScope() { EndPaint(window, &paint); }
    } scope{window};
    if (ReportListExists()) Paint(scope.dc, Window.palette);
    return 0;
}

// The control that had the keyboard focus when the window was last
// deactivated, by a message box, a dialog or another program.
HWND FocusBeforeDeactivation = nullptr;

LRESULT OnActivate(HWND window, WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) FocusBeforeDeactivation = focus;
        return 0;
    }
    // Without this the window itself would take the focus, and no control
    // would answer the keys. The input list has it at the start, and when the
    // control that had it was disabled meanwhile.
    if (!FocusBeforeDeactivation || !IsChild(window, FocusBeforeDeactivation) ||
        !IsWindowEnabled(FocusBeforeDeactivation)) {
        FocusBeforeDeactivation = ControlById(InputList);
    }
    if (HIWORD(wParam) == 0) SetFocus(FocusBeforeDeactivation);  // not minimised
    return 0;
}

LRESULT OnSystemColorsChange(HWND window, UINT message) {
    // The common controls learn of new system colours only from their parent.
    if (message == WM_SYSCOLORCHANGE) {
        for (int id : {InputList, ReportList}) SendMessageW(ControlById(id), message, 0, 0);
    }
    const Palette palette = CurrentPalette();
    if (palette == Window.palette) return 0;
    Window.palette = palette;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return 0;
}

LRESULT OnClose(HWND window) {
    if (PromptUnsavedChanges()) DestroyWindow(window);
    return 0;
}

LRESULT OnGetMinMaxInfo(MINMAXINFO& info) {
    info.ptMinTrackSize = POINT{Scale(910), Scale(624)};
    return 0;
}

LRESULT OnNotify(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
    bool fromInput = header.idFrom == static_cast<UINT_PTR>(InputList);
    bool fromReport = header.idFrom == static_cast<UINT_PTR>(ReportList);
    if (header.code == static_cast<UINT>(NM_CUSTOMDRAW) && (fromInput || fromReport)) {
        return OnListCustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam), Window.palette);
    }
    if (!Window.refreshing && fromInput) {
        if (header.code == LVN_ITEMCHANGED) UpdateCommandStates();
        if (header.code == static_cast<UINT>(NM_DBLCLK) &&
            reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem >= 0) {
            // Queued, so the editor does not open inside the list's notification.
            PostMessageW(MainWindow, WM_COMMAND, CommandEditRow, 0);
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The lists' right-click and keyboard menus; other windows' go on to the default.
LRESULT OnContextMenu(HWND window, WPARAM wParam, LPARAM lParam) {
    const HWND target = reinterpret_cast<HWND>(wParam);
    if (!Window.refreshing &&
        (target == ControlById(InputList) || target == ControlById(ReportList))) {
        ShowContextMenu(target, lParam);
        return 0;
    }
    return DefWindowProcW(window, WM_CONTEXTMENU, wParam, lParam);
}

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate(window);
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_SIZE:
            return OnSize(wParam);
        case WM_PAINT:
            return OnPaint(window);
        case WM_ACTIVATE:
            return OnActivate(window, wParam);
        case WM_CLOSE:
            return OnClose(window);
        case WM_PRINTCLIENT:
            // Lets PrintWindow and WM_PRINT capture what WM_PAINT draws.
            if (ReportListExists()) Paint(reinterpret_cast<HDC>(wParam), Window.palette);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // Paint covers the whole client area
        case WM_GETMINMAXINFO:
            return OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        case WM_DRAWITEM:
            DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), Window.palette);
            return TRUE;
        case WM_NOTIFY:
            return OnNotify(window, message, wParam, lParam);
        case WM_CONTEXTMENU:
            return OnContextMenu(window, wParam, lParam);
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            // High contrast switched on or off, or its scheme changed.
            return OnSystemColorsChange(window, message);
        case WM_GETOBJECT:
            return AnswerGetObject(window, message, wParam, lParam);
        case WM_DROPFILES:
            return OnDropFiles(reinterpret_cast<HDROP>(wParam));
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

// The one place where failures become messages: a thrown UTF-16 string is
// already the user's text, anything else is shown as the "invalid" text.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        return HandleMessage(window, message, wParam, lParam);
    } catch (const std::u16string& text) {
        ShowWarning(window, text);
    } catch (...) {
        ShowWarning(window, text(appState.language, TextId::Invalid));
    }
    return message == WM_CREATE ? -1 : 0;
}
