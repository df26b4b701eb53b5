/*
 * One tooltip window serves the command buttons and asks for a tip's text when it needs it.
 * AddButtonTips registers the buttons that exist by then, so it has to run after they are created.
 * On TTN_GETDISPINFOW, FillButtonTip finds the button and builds the text from its current caption
 * and key.
 */
#include "ui/button_tips.h"

#include <algorithm>

#include "ui/key_table.h"

void AddButtonTips(const MainWindow& window) {
    HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window.handle, nullptr,
                                window.program.moduleInstance, nullptr);
    for (int id : commandButtons) {
        HWND button = window.Control(id);
        if (!button) continue;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // With TTF_IDISHWND uId is a window handle, which FillButtonTip gets back in idFrom;
        // TTF_SUBCLASS lets the tooltip watch the button's mouse messages itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window.handle;
        tool.uId = reinterpret_cast<UINT_PTR>(button);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

std::u16string ButtonTip(const MainWindow& window, int id) {
    wchar_t caption[161] = {};
    GetWindowTextW(window.Control(id), caption, 161);
    std::u16string tip(reinterpret_cast<const char16_t*>(caption));
    if (const std::u16string key = ShortcutName(id); !key.empty()) tip += u"  (" + key + u")";
    return tip;
}

LRESULT FillButtonTip(const MainWindow& window, NMTTDISPINFOW& request) {
    const int id = GetDlgCtrlID(reinterpret_cast<HWND>(request.hdr.idFrom));
    const std::u16string tip = ButtonTip(window, id);
    // One unit is kept for the NUL: szText holds 80, so a 100-unit tip is cut to 79.
    const std::size_t units = std::min<std::size_t>(tip.size(), std::size(request.szText) - 1);
    std::copy_n(tip.begin(), units, request.szText);
    request.szText[units] = L'\0';
    request.lpszText = request.szText;
    return 0;
}
