/*
 * Builds the main window's fonts, language box, buttons and two lists, then places them.
 * CreateMainControls stores the box, the lists and the fonts in the window, while buttons are
 * looked up with window.Control(id). Layout works in unscaled units and has to follow creation,
 * because it uses the lists and the language box. It moves the lists before fitting their columns,
 * since the widths come from each list's client area.
 */
#include "ui/controls.h"

#include <windowsx.h>

#include <algorithm>
#include <numeric>

#include "model/tool_rules.h"
#include "ui/button_tips.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

HFONT CreateUiFont(const MainWindow& window, int size, int weight) {
    // A negative height asks for the character height, not the cell height.
    return CreateFontW(-window.Scale(size), 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI");
}

namespace {

void CreateFonts(MainWindow& window) {
    window.bodyFont = CreateUiFont(window, 15, FW_NORMAL);
    window.strongFont = CreateUiFont(window, 15, FW_SEMIBOLD);
    window.smallFont = CreateUiFont(window, 14, FW_NORMAL);
    window.titleFont = CreateUiFont(window, 26, FW_BOLD);
    window.figureFont = CreateUiFont(window, 23, FW_BOLD);
}

void CreateLanguageBox(MainWindow& window) {
    HWND box = CreateChild(window, window.handle, L"ComboBox", LanguageBox,
                           CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, L"", 0);
    // Each language is named in itself, so these three never get translated.
    for (const wchar_t* name : {L"Русский", L"Қазақша", L"English"}) {
        ComboBox_AddString(box, name);
    }
    window.languageBox = LanguageComboBox(box);
    window.languageBox.show(window.session.language());
}

void CreateCommandButtons(const MainWindow& window) {
    const ToolRules& rules = window.session.rules();
    // Creation order is the Tab order.
    for (int id : commandButtons) {
        // The view buttons serve tools with two or more tables. A button skipped here makes
        // window.Control(id) null, which MoveControl and CommandEnabled take as absent.
        bool viewButton = id == CommandShowPrimary || id == CommandShowSecondary;
        if (viewButton && rules.tables.size() < 2) continue;
        if (id == CommandSafetyDays && !rules.safetyDays) continue;
        CreateChild(window, window.handle, L"BUTTON", id, BS_OWNERDRAW | WS_TABSTOP, L"", 0);
    }
}

}  // namespace

// The order matters: the tips need the buttons, and CreateTableList needs strongFont and
// listImages already set. The observer is set before the sample loads, so the window is registered
// by the time the session changes.
void CreateMainControls(MainWindow& window) {
    CreateFonts(window);
    CreateLanguageBox(window);
    CreateCommandButtons(window);
    AddButtonTips(window);
    // The lists show no images; the 1-pixel-wide image list only sets the row height.
    window.listImages = ImageList_Create(1, window.Scale(27), ILC_COLOR32, 1, 1);
    window.inputList = ListViewControl(CreateTableList(window, InputList));
    window.reportList = ListViewControl(CreateTableList(window, ReportList));
    window.session.setObserver(&window);
    window.session.loadSample();
}

HWND CreateTableList(const MainWindow& window, int id) {
    // LVS_SHOWSELALWAYS keeps the selected row visible while a button has the focus; LVS_SINGLESEL
    // limits the selection to one row.
    HWND list = CreateChild(window, window.handle, WC_LISTVIEWW, id,
                            LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS |
                                LVS_NOSORTHEADER | WS_TABSTOP,
                            L"", WS_EX_CLIENTEDGE);
    ListView_SetExtendedListViewStyle(list,
                                      LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP | LVS_EX_DOUBLEBUFFER);
    // Shared: the program, not the lists, destroys the image list at exit.
    ListView_SetImageList(list, window.listImages, LVSIL_SMALL);
    HWND header = ListView_GetHeader(list);
    SetControlFont(header, window.strongFont);
    return list;
}

namespace {

// Compares count, order and text, so a single header that reads differently is enough for
// SetColumns to rebuild them all.
bool HasColumns(HWND list, const std::vector<std::u16string>& headers) {
    if (Header_GetItemCount(ListView_GetHeader(list)) != static_cast<int>(headers.size())) {
        return false;
    }
    for (int i = 0; i < static_cast<int>(headers.size()); ++i) {
        // The buffer holds 255 units and the NUL; a longer header never matches.
        wchar_t text[256] = {};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = 256;
        ListView_GetColumn(list, i, &column);
        if (reinterpret_cast<const char16_t*>(text) != headers[i]) return false;
    }
    return true;
}

}  // namespace

// Columns that already have these headers stay: rebuilding them costs as
// much under Wine as the rest of a refresh around the fill.
void SetColumns(const MainWindow& window, HWND list, const std::vector<std::u16string>& headers) {
    if (HasColumns(list, headers)) return;
    // Deleting column 0 moves the others down, so the loop runs until none is left and the call
    // fails.
    while (ListView_DeleteColumn(list, 0)) {
    }
    for (int i = 0; i < static_cast<int>(headers.size()); ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = LVCFMT_LEFT;
        // A starting width; FitColumns sets the one that suits the list.
        column.cx = window.Scale(140);
        column.pszText = const_cast<wchar_t*>(Wide(headers[i]));
        column.iSubItem = i;
        ListView_InsertColumn(list, i, &column);
    }
}

// Shares the list's width out by weight; the weights are also the least widths, in unscaled units.
// At a scale of 1, weights 100 and 300 in a client width of 804 have 800 to share and get 200 and
// 600. In a width of 300 the floor of 400 applies, giving 100 and 300.
void FitColumns(const MainWindow& window, HWND list, const std::vector<int>& weights) {
    RECT client{};
    GetClientRect(list, &client);
    long long available = client.right - window.Scale(4);
    int total = std::accumulate(weights.begin(), weights.end(), 0);
    int floor = window.Scale(total);
    if (available < floor) available = floor;  // the list then scrolls sideways
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        // Rounds down, so the columns never add up to more than available. With no weights total
        // is 0, but then the loop does not run and nothing is divided.
        const auto width = static_cast<WORD>(available * weights[i] / total);
        // Kept columns mostly keep their widths; setting one re-lays out the list.
        if (ListView_GetColumnWidth(list, i) == width) continue;
        ListView_SetColumnWidth(list, i, width);
    }
}

namespace {

void MoveControl(const MainWindow& window, int id, int x, int y, int width, int height) {
    // Buttons the build does not have are simply absent.
    if (HWND control = window.Control(id)) MoveScaled(window, control, x, y, width, height);
}

// The height given includes the drop-down list, but the window rect has the
// closed height: the box is in place when its left, top and width are.
void MoveLanguageBox(const MainWindow& window, int x, int y, int width, int height) {
    HWND box = window.languageBox.handle();
    RECT current{};
    GetWindowRect(box, &current);
    // GetWindowRect gives screen coordinates, while the wanted place is relative to the main
    // window's client area.
    MapWindowPoints(nullptr, window.handle, reinterpret_cast<POINT*>(&current), 2);
    if (current.left == window.Scale(x) && current.top == window.Scale(y) &&
        current.right - current.left == window.Scale(width)) {
        return;
    }
    MoveScaled(window, box, x, y, width, height);
}

}  // namespace

void Layout(MainWindow& window) {
    RECT client{};
    GetClientRect(window.handle, &client);
    int W = window.layoutWidth = window.Unscale(client.right);
    int H = window.layoutHeight = window.Unscale(client.bottom);

    // Right-aligned controls count back from W: starting at W - 159 with a width of 139 leaves a
    // margin of 20.
    MoveLanguageBox(window, W - 159, 27, 139, 170);
    MoveControl(window, CommandNew, 20, 97, 101, 33);
    MoveControl(window, CommandOpen, 129, 97, 141, 33);
    MoveControl(window, CommandSave, 278, 97, 157, 33);
    MoveControl(window, CommandExample, 443, 97, 100, 33);
    MoveControl(window, CommandExport, W - 192, 97, 172, 33);
    MoveControl(window, CommandAddRow, W - 408, 240, 134, 33);
    MoveControl(window, CommandEditRow, W - 266, 240, 120, 33);
    MoveControl(window, CommandDeleteRow, W - 138, 240, 118, 33);
    MoveControl(window, CommandSafetyDays, 244, 240, 206, 33);
    MoveControl(window, CommandShowPrimary, 20, 240, 170, 33);
    MoveControl(window, CommandShowSecondary, 194, 240, 175, 33);

    // Splits the height between the lists. With H at 725, half is 200: the input list runs from
    // 282 to 453 and the report list from 494 to 680. Neither list gets a height below 72.
    int half = (H - 325) / 2;
    window.reportTop = half + 294;
    HWND input = window.inputList.handle();
    HWND report = window.reportList.handle();
    MoveScaled(window, input, 20, 282, W - 40, std::max(half - 29, 72));
    MoveScaled(window, report, 20, window.reportTop, W - 40,
               std::max(H - window.reportTop - 45, 72));

    // The input list's weights belong to the table in view, so a change of view needs its columns
    // fitted again.
    const ToolRules& rules = window.session.rules();
    FitColumns(window, input,
               rules.tables.at(static_cast<std::size_t>(window.session.view())).columnWeights);
    FitColumns(window, report, rules.reportColumnWeights);
    InvalidateRect(window.handle, nullptr, FALSE);
}
