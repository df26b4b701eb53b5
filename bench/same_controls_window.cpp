// The controls of a tool's window with none of the tool's own work: the same
// window class and styles, icons, fonts, combo box, owner-drawn buttons and
// two list views, filled with as many rows and columns as the tool's sample
// and shown. The tools' start-up is measured against it; the command line
// names the tool ("0" stock, "1" payments, "2" plan).
#include <windows.h>
// The common controls header needs the types of windows.h first.
#include <commctrl.h>
#include <windowsx.h>

#include <cwchar>
#include <initializer_list>

namespace {

// What each tool's window holds when it starts with its sample.
struct Form {
    // The entries of forms fill these fields by position, so reordering the fields silently
    // changes every window measured.
    int buttons;
    int inputColumns, inputRows;
    int reportColumns, reportRows;
};
// Indexed by the digit on the command line, so the order of entries matters. Entry 0 gives nine
// buttons, an input list of 6 columns by 3 rows and a report list of 5 columns by 3 rows.
constexpr Form forms[] = {{9, 6, 3, 5, 3}, {10, 2, 3, 6, 4}, {8, 4, 5, 6, 5}};

// Filled by createControls before the first control exists and deleted by wWinMain after the
// message loop. WM_SETFONT does not hand over ownership, so the handles must stay valid while
// controls use them. Index 0 is the font child gives to a control, index 1 the one for list
// headers and button captions.
HFONT fonts[5];

// The minus sign makes CreateFontW match size against the character height rather than the taller
// cell height. The caller owns the font.
HFONT uiFont(int size, int weight) {
    return CreateFontW(-size, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI");
}

// Needs fonts[0] to be created already. The control starts as a visible 1 by 1 window at the
// origin, and the caller moves it to its place. For a child window the menu parameter carries the
// control's id.
HWND child(HWND parent, const wchar_t* className, int id, DWORD style, DWORD exStyle) {
    HWND control = CreateWindowExW(exStyle, className, L"", style | WS_CHILD | WS_VISIBLE, 0, 0, 1,
                                   1, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[0]), TRUE);
    return control;
}

// Adds the columns before the rows, because a cell's text is set by the index of its column. With
// 6 columns and 3 rows it inserts 3 items and then sets 15 further cells.
void fillList(HWND list, int columns, int rows) {
    wchar_t text[32];
    for (int i = 0; i < columns; ++i) {
        std::swprintf(text, 32, L"Column %d", i);
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.cx = 140;
        column.pszText = text;
        column.iSubItem = i;
        ListView_InsertColumn(list, i, &column);
    }
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            std::swprintf(text, 32, L"Cell %d %d", i, j);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = i;
            item.iSubItem = j;
            item.pszText = text;
            // Only column 0 can create a row; the other columns are subitems of a row that already
            // exists. That is why j must run upwards from 0 within each row.
            if (j == 0) {
                ListView_InsertItem(list, &item);
            } else {
                ListView_SetItemText(list, i, j, text);
            }
        }
    }
}

void createControls(HWND window, const Form& form, HIMAGELIST images) {
    // The fonts come first because child sends fonts[0] to each control it makes.
    fonts[0] = uiFont(15, FW_NORMAL);
    fonts[1] = uiFont(15, FW_SEMIBOLD);
    fonts[2] = uiFont(14, FW_NORMAL);
    fonts[3] = uiFont(26, FW_BOLD);
    fonts[4] = uiFont(23, FW_BOLD);
    HWND box = child(window, L"ComboBox", 1, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0);
    for (const wchar_t* name : {L"Русский", L"Қазақша", L"English"}) ComboBox_AddString(box, name);
    ComboBox_SetCurSel(box, 0);
    // For a drop-down combo box the height of 170 includes the opened list, not just the closed
    // field.
    MoveWindow(box, 940, 27, 139, 170, TRUE);
    for (int i = 0; i < form.buttons; ++i) {
        // Button ids start at 10, clear of the combo box's 1 and the lists' 2 and 3.
        HWND button = child(window, L"BUTTON", 10 + i, BS_OWNERDRAW | WS_TABSTOP, 0);
        SetWindowTextW(button, L"Button");
        // The first five buttons stand in the upper row, at x = 20, 125, 230, 335 and 440. Later
        // ones drop to y = 240 but x keeps growing, so the sixth (i = 5) is at 545.
        MoveWindow(button, 20 + 105 * i, i < 5 ? 97 : 240, 100, 33, TRUE);
    }
    for (int i = 0; i < 2; ++i) {
        // LVS_SHAREIMAGELISTS keeps a list view from destroying its image list. Both lists use the
        // same one, and wWinMain destroys it.
        HWND list = child(window, WC_LISTVIEWW, 2 + i,
                          LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS |
                              LVS_NOSORTHEADER | WS_TABSTOP,
                          WS_EX_CLIENTEDGE);
        ListView_SetExtendedListViewStyle(
            list, LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP | LVS_EX_DOUBLEBUFFER);
        ListView_SetImageList(list, images, LVSIL_SMALL);
        // The header is a window of its own inside the list view, so it gets its font by a
        // separate message.
        SendMessageW(ListView_GetHeader(list), WM_SETFONT, reinterpret_cast<WPARAM>(fonts[1]),
                     TRUE);
        // Redrawing is off while rows are added and the list is moved, which spares a repaint per
        // change. It must be turned on again below, and the list then invalidated, for the new
        // content to be painted.
        SendMessageW(list, WM_SETREDRAW, FALSE, 0);
        if (i == 0) {
            fillList(list, form.inputColumns, form.inputRows);
        } else {
            fillList(list, form.reportColumns, form.reportRows);
        }
        MoveWindow(list, 20, i == 0 ? 282 : 540, 1060, 200, TRUE);
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
    }
}

// A button drawn the way the tools draw theirs: border, fill and caption.
void drawButton(const DRAWITEMSTRUCT& item) {
    // The whole rectangle is filled grey, then white one pixel further in, which leaves a
    // one-pixel grey border.
    RECT rect = item.rcItem;
    FillRect(item.hDC, &rect, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    InflateRect(&rect, -1, -1);
    FillRect(item.hDC, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Room for 160 characters and the terminator; GetWindowTextW cuts a longer caption.
    wchar_t caption[161] = {};
    GetWindowTextW(item.hwndItem, caption, 161);
    // The device context is lent by the system for this one drawing, so its former font is put
    // back before returning.
    HGDIOBJ previous = SelectObject(item.hDC, fonts[1]);
    SetBkMode(item.hDC, TRANSPARENT);
    DrawTextW(item.hDC, caption, -1, &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(item.hDC, previous);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            EndPaint(window, &paint);
            return 0;
        }
        // Reports the background as erased, because WM_PAINT fills it white itself. Erasing here
        // as well would be double work and could flicker.
        case WM_ERASEBKGND:
            return 1;
        case WM_DRAWITEM:
            drawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand) {
    // Only the first character counts: "2" gives 2, and an empty line gives 0 because its first
    // character is the terminator. The result is therefore a valid index into forms.
    const int tool = commandLine[0] >= L'0' && commandLine[0] <= L'2' ? commandLine[0] - L'0' : 0;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    // Registers the list view class, which must be done before createControls makes the lists.
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 64, 64, LR_DEFAULTCOLOR));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"AmbrelSameControlsWindow";
    if (!RegisterClassExW(&windowClass)) return 1;
    // WS_CLIPCHILDREN keeps the white fill in WM_PAINT from painting over the controls.
    HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, windowClass.lpszClassName, L"Same controls",
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 1120, 816, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    // No image is ever added. In report view the height of the small image list sets the least row
    // height, so this one makes rows at least 27 pixels high.
    HIMAGELIST images = ImageList_Create(1, 27, ILC_COLOR32, 1, 1);
    createControls(window, forms[tool], images);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error, so comparing with 0 ends the loop in
    // both cases.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Lets Tab and the arrow keys move between the controls as in a dialog. A message handled
        // here must not be dispatched again.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    ImageList_Destroy(images);
    for (HFONT font : fonts) DeleteObject(font);
    return 0;
}
