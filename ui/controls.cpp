#include "ui/controls.h"

#include <windowsx.h>

#include <algorithm>
#include <numeric>

#include "document/loading.h"
#include "model/tool_rules.h"
#include "text/tool_profiles.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

HFONT CreateUiFont(int size, int weight) {
    // A negative height asks for the character height, not the cell height.
    return CreateFontW(-Scale(size), 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI");
}

namespace {

void CreateFonts() {
    Window.bodyFont = CreateUiFont(15, FW_NORMAL);
    Window.strongFont = CreateUiFont(15, FW_SEMIBOLD);
    Window.smallFont = CreateUiFont(14, FW_NORMAL);
    Window.titleFont = CreateUiFont(26, FW_BOLD);
    Window.figureFont = CreateUiFont(23, FW_BOLD);
}

void CreateLanguageBox() {
    HWND box = CreateChild(MainWindow, L"ComboBox", LanguageBox,
                           CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, L"", 0);
    // Each language is named in itself, so these three never get translated.
    for (const wchar_t* name : {L"Русский", L"Қазақша", L"English"}) {
        ComboBox_AddString(box, name);
    }
    ComboBox_SetCurSel(box, static_cast<int>(appState.language));
}

void CreateCommandButtons() {
    // Creation order is the Tab order.
    for (int id : commandButtons) {
        bool viewButton = id == CommandShowPrimary || id == CommandShowSecondary;
        if (viewButton && currentRules().tables.size() < 2) continue;
        if (id == CommandSafetyDays && !currentRules().safetyDays) continue;
        CreateChild(MainWindow, L"BUTTON", id, BS_OWNERDRAW | WS_TABSTOP, L"", 0);
    }
}

}  // namespace

void CreateMainControls() {
    CreateFonts();
    CreateLanguageBox();
    CreateCommandButtons();
    // The lists show no images; the 1-pixel-wide image list only sets the row height.
    Window.listImages = ImageList_Create(1, Scale(27), ILC_COLOR32, 1, 1);
    CreateTableList(InputList);
    CreateTableList(ReportList);
    installRefresh(Refresh);
    installSelectionReader(SelectedRow);
    loadDocument(currentProfile().sampleTsv, u"", true);
}

HWND CreateTableList(int id) {
    HWND list = CreateChild(MainWindow, WC_LISTVIEWW, id,
                            LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS |
                                LVS_NOSORTHEADER | WS_TABSTOP,
                            L"", WS_EX_CLIENTEDGE);
    ListView_SetExtendedListViewStyle(list,
                                      LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP | LVS_EX_DOUBLEBUFFER);
    // Shared: the program, not the lists, destroys the image list at exit.
    ListView_SetImageList(list, Window.listImages, LVSIL_SMALL);
    HWND header = ListView_GetHeader(list);
    SetControlFont(header, Window.strongFont);
    return list;
}

namespace {

bool HasColumns(HWND list, const std::vector<std::u16string>& headers) {
    if (Header_GetItemCount(ListView_GetHeader(list)) != static_cast<int>(headers.size())) {
        return false;
    }
    for (int i = 0; i < static_cast<int>(headers.size()); ++i) {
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
void SetColumns(HWND list, const std::vector<std::u16string>& headers) {
    if (HasColumns(list, headers)) return;
    while (ListView_DeleteColumn(list, 0)) {
    }
    for (int i = 0; i < static_cast<int>(headers.size()); ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = LVCFMT_LEFT;
        column.cx = Scale(140);
        column.pszText = const_cast<wchar_t*>(Wide(headers[i]));
        column.iSubItem = i;
        ListView_InsertColumn(list, i, &column);
    }
}

void FitColumns(HWND list, const std::vector<int>& weights) {
    RECT client{};
    GetClientRect(list, &client);
    long long available = client.right - Scale(4);
    int total = std::accumulate(weights.begin(), weights.end(), 0);
    int floor = Scale(total);
    if (available < floor) available = floor;  // the list then scrolls sideways
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        const auto width = static_cast<WORD>(available * weights[i] / total);
        // Kept columns mostly keep their widths; setting one re-lays out the list.
        if (ListView_GetColumnWidth(list, i) == width) continue;
        ListView_SetColumnWidth(list, i, width);
    }
}

namespace {

void MoveControl(int id, int x, int y, int width, int height) {
    // Buttons the build does not have are simply absent.
    if (HWND control = ControlById(id)) MoveScaled(control, x, y, width, height);
}

// The height given includes the drop-down list, but the window rect has the
// closed height: the box is in place when its left, top and width are.
void MoveLanguageBox(int x, int y, int width, int height) {
    HWND box = ControlById(LanguageBox);
    RECT current{};
    GetWindowRect(box, &current);
    MapWindowPoints(nullptr, MainWindow, reinterpret_cast<POINT*>(&current), 2);
    if (current.left == Scale(x) && current.top == Scale(y) &&
        current.right - current.left == Scale(width)) {
        return;
    }
    MoveScaled(box, x, y, width, height);
}

}  // namespace

void Layout() {
    RECT client{};
    GetClientRect(MainWindow, &client);
    int W = Window.layoutWidth = Unscale(client.right);
    int H = Window.layoutHeight = Unscale(client.bottom);

    MoveLanguageBox(W - 159, 27, 139, 170);
    MoveControl(CommandNew, 20, 97, 101, 33);
    MoveControl(CommandOpen, 129, 97, 141, 33);
    MoveControl(CommandSave, 278, 97, 157, 33);
    MoveControl(CommandExample, 443, 97, 100, 33);
    MoveControl(CommandExport, W - 192, 97, 172, 33);
    MoveControl(CommandAddRow, W - 408, 240, 134, 33);
    MoveControl(CommandEditRow, W - 266, 240, 120, 33);
    MoveControl(CommandDeleteRow, W - 138, 240, 118, 33);
    MoveControl(CommandSafetyDays, 244, 240, 206, 33);
    MoveControl(CommandShowPrimary, 20, 240, 170, 33);
    MoveControl(CommandShowSecondary, 194, 240, 175, 33);

    int half = (H - 325) / 2;
    Window.reportTop = half + 294;
    HWND input = ControlById(InputList);
    HWND report = ControlById(ReportList);
    MoveScaled(input, 20, 282, W - 40, std::max(half - 29, 72));
    MoveScaled(report, 20, Window.reportTop, W - 40, std::max(H - Window.reportTop - 45, 72));

    const ToolRules& rules = currentRules();
    FitColumns(input, rules.tables.at(static_cast<std::size_t>(appState.view)).columnWeights);
    FitColumns(report, rules.reportColumnWeights);
    InvalidateRect(MainWindow, nullptr, FALSE);
}

void ReleaseControlResources() {
    ImageList_Destroy(Window.listImages);
    Window.listImages = nullptr;
    for (HFONT* font : {&Window.bodyFont, &Window.strongFont, &Window.smallFont, &Window.titleFont,
                        &Window.figureFont}) {
        DeleteObject(*font);
        *font = nullptr;
    }
}
