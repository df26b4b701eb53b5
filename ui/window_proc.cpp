// shellapi.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "ui/window_proc.h"

#include <new>
#include <stdexcept>
#include <string>

#include "document/user_message.h"
#include "text/text_table.h"
#include "ui/accessible_client.h"
#include "ui/button_tips.h"
#include "ui/commands.h"
#include "ui/context_menu.h"
#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/painting.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

namespace {

// The window is made at WM_NCCREATE and kept until WM_NCDESTROY; the
// messages before and after go to the default procedure.
LRESULT OnNcCreate(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto& start = *static_cast<const MainWindowStart*>(
        reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    // Without memory for it the window is not created.
    auto* window = new (std::nothrow) MainWindow(handle, start.session, start.program);
    if (window == nullptr) return FALSE;
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    return DefWindowProcW(handle, message, wParam, lParam);
}

LRESULT OnNcDestroy(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (MainWindow* window = MainWindowOf(handle)) {
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        window->session.setObserver(nullptr);
        delete window;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

bool ReportListExists(const MainWindow& window) { return window.reportList.handle() != nullptr; }

LRESULT OnCreate(MainWindow& window) {
    window.palette = CurrentPalette();
    CreateMainControls(window);
    DragAcceptFiles(window.handle, TRUE);
    return 0;
}

// Of several dropped files the first one opens. The drop is released before
// the unsaved-changes question, so the dragging program is not kept waiting.
LRESULT OnDropFiles(MainWindow& window, HDROP drop) {
    std::u16string path(DragQueryFileW(drop, 0, nullptr, 0), u'\0');
    const UINT copied = path.empty()
                            ? 0
                            : DragQueryFileW(drop, 0, reinterpret_cast<wchar_t*>(path.data()),
                                             static_cast<UINT>(path.size() + 1));
    DragFinish(drop);
    if (copied == path.size() && !path.empty()) OpenDroppedFile(window, path);
    return 0;
}

LRESULT OnSize(MainWindow& window, WPARAM kind) {
    if (kind != SIZE_MINIMIZED && ReportListExists(window)) Layout(window);
    return 0;
}

LRESULT OnPaint(const MainWindow& window) {
    // EndPaint on every way out, or a failed paint would be repeated forever.
    struct PaintScope {
        HWND window;
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        ~PaintScope() { EndPaint(window, &paint); }
    } scope{window.handle};
    if (ReportListExists(window)) Paint(window, scope.dc);
    return 0;
}

LRESULT OnActivate(MainWindow& window, WPARAM wParam) {
    HWND& focusBefore = window.focusBeforeDeactivation;
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window.handle, focus)) focusBefore = focus;
        return 0;
    }
    // Without this the window itself would take the focus, and no control
    // would answer the keys. The input list has it at the start, and when the
    // control that had it was disabled meanwhile.
    if (!focusBefore || !IsChild(window.handle, focusBefore) || !IsWindowEnabled(focusBefore)) {
        focusBefore = window.inputList.handle();
    }
    if (HIWORD(wParam) == 0) SetFocus(focusBefore);  // not minimised
    return 0;
}

LRESULT OnSystemColorsChange(MainWindow& window, UINT message) {
    // The common controls learn of new system colours only from their parent.
    if (message == WM_SYSCOLORCHANGE) {
        for (const HWND list : {window.inputList.handle(), window.reportList.handle()}) {
            SendMessageW(list, message, 0, 0);
        }
    }
    const Palette palette = CurrentPalette();
    if (palette == window.palette) return 0;
    window.palette = palette;
    RedrawWindow(window.handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return 0;
}

LRESULT OnClose(MainWindow& window) {
    if (PromptUnsavedChanges(window)) DestroyWindow(window.handle);
    return 0;
}

LRESULT OnGetMinMaxInfo(const MainWindow& window, MINMAXINFO& info) {
    info.ptMinTrackSize = POINT{window.Scale(910), window.Scale(624)};
    return 0;
}

LRESULT OnNotify(MainWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
    bool fromInput = header.idFrom == static_cast<UINT_PTR>(InputList);
    bool fromReport = header.idFrom == static_cast<UINT_PTR>(ReportList);
    if (header.code == static_cast<UINT>(TTN_GETDISPINFOW)) {
        return FillButtonTip(window, *reinterpret_cast<NMTTDISPINFOW*>(lParam));
    }
    if (header.code == static_cast<UINT>(NM_CUSTOMDRAW) && (fromInput || fromReport)) {
        return OnListCustomDraw(window, *reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
    }
    if (!window.refreshing && fromInput) {
        if (header.code == LVN_ITEMCHANGED) UpdateCommandStates(window);
        if (header.code == static_cast<UINT>(NM_DBLCLK) &&
            reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem >= 0) {
            // Queued, so the editor does not open inside the list's notification.
            PostMessageW(window.handle, WM_COMMAND, CommandEditRow, 0);
        }
    }
    return DefWindowProcW(window.handle, message, wParam, lParam);
}

// The lists' right-click and keyboard menus; other windows' go on to the default.
LRESULT OnContextMenu(const MainWindow& window, WPARAM wParam, LPARAM lParam) {
    const HWND target = reinterpret_cast<HWND>(wParam);
    if (!window.refreshing &&
        (target == window.inputList.handle() || target == window.reportList.handle())) {
        ShowContextMenu(window, target, lParam);
        return 0;
    }
    return DefWindowProcW(window.handle, WM_CONTEXTMENU, wParam, lParam);
}

LRESULT HandleMessage(MainWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate(window);
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_SIZE:
            return OnSize(window, wParam);
        case WM_PAINT:
            return OnPaint(window);
        case WM_ACTIVATE:
            return OnActivate(window, wParam);
        case WM_CLOSE:
            return OnClose(window);
        case WM_PRINTCLIENT:
            // Lets PrintWindow and WM_PRINT capture what WM_PAINT draws.
            if (ReportListExists(window)) Paint(window, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;  // Paint covers the whole client area
        case WM_GETMINMAXINFO:
            return OnGetMinMaxInfo(window, *reinterpret_cast<MINMAXINFO*>(lParam));
        case WM_DRAWITEM:
            DrawButton(window, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_NOTIFY:
            return OnNotify(window, message, wParam, lParam);
        case WM_CONTEXTMENU:
            return OnContextMenu(window, wParam, lParam);
        case WM_COMMAND:
            OnCommand(window, LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            // High contrast switched on or off, or its scheme changed.
            return OnSystemColorsChange(window, message);
        case WM_GETOBJECT:
            return AnswerGetObject(window, message, wParam, lParam);
        case WM_DROPFILES:
            return OnDropFiles(window, reinterpret_cast<HDROP>(wParam));
        default:
            return DefWindowProcW(window.handle, message, wParam, lParam);
    }
}

}  // namespace

// The one place where failures become messages: a refusal in the user's
// words, a fault of the program as such, anything else as the "invalid" text.
LRESULT CALLBACK WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) return OnNcCreate(handle, message, wParam, lParam);
    if (message == WM_NCDESTROY) return OnNcDestroy(handle, message, wParam, lParam);
    MainWindow* window = MainWindowOf(handle);
    if (window == nullptr) return DefWindowProcW(handle, message, wParam, lParam);
    const Session& session = window->session;
    try {
        return HandleMessage(*window, message, wParam, lParam);
    } catch (const Refusal& refusal) {
        ShowWarning(handle, session, refusalText(refusal, session.tool(), session.language()));
    } catch (const std::logic_error&) {
        ShowWarning(handle, session, text(session.language(), TextId::ProgramFault));
    } catch (...) {
        ShowWarning(handle, session, text(session.language(), TextId::Invalid));
    }
    return message == WM_CREATE ? -1 : 0;
}
