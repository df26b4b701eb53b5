#include "ui_harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "ui/controls.h"
#include "ui/startup.h"
#include "ui/window_helpers.h"

namespace ui_test {
namespace {

// Ends the process when one test runs longer than this, e.g. stuck in a modal loop.
constexpr auto TestTimeLimit = std::chrono::seconds(30);

class Watchdog : public testing::EmptyTestEventListener {
  public:
    Watchdog() : thread_([this] { Watch(); }) { thread_.detach(); }
    void OnTestStart(const testing::TestInfo& test) override {
        name_ = std::string(test.test_suite_name()) + "." + test.name();
        deadline_ = Now() + std::chrono::milliseconds(TestTimeLimit).count();
    }
    void OnTestEnd(const testing::TestInfo&) override { deadline_ = Never; }

  private:
    static constexpr long long Never = -1;
    static long long Now() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void Watch() {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            long long deadline = deadline_;
            if (deadline != Never && Now() > deadline) {
                std::fprintf(stderr, "watchdog: %s hung; ending the test process\n", name_.c_str());
                std::fflush(stderr);
                ExitProcess(99);
            }
        }
    }
    std::atomic<long long> deadline_{Never};
    std::string name_;
    std::thread thread_;
};

// Test processes run side by side under one Wine server. On a desktop of
// its own each has its own active window and keyboard focus, which others
// cannot take away in the middle of a test.
void UseDesktopOfOwn() {
    const std::wstring name = L"ambrel-ui-test-" + std::to_wstring(GetCurrentProcessId());
    HDESK desktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (!desktop || !SetThreadDesktop(desktop)) {
        std::fprintf(stderr, "harness: no desktop of its own, error %lu\n", GetLastError());
    }
}

// The figures of the tests are 96-DPI figures, whatever the screen says.
ProgramResources program;

class HarnessEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
        UseDesktopOfOwn();
        program.moduleInstance = GetModuleHandleW(nullptr);
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        LoadIcons(program);
    }
};

const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new HarnessEnvironment);

// The window the tests drive and the session it shows; one at a time.
HWND openWindow = nullptr;
std::unique_ptr<Session> openSession;

HWND ListById(int id) { return GetDlgItem(openWindow, id); }

}  // namespace

ProgramResources& Program() { return program; }

HWND OpenMainWindow(ToolKind tool, Language language) {
    CloseMainWindow();
    openSession = std::make_unique<Session>(tool, language);
    static std::set<ToolKind> registered;
    if (registered.insert(tool).second && !RegisterMainClass(tool, program)) {
        ADD_FAILURE() << "RegisterClassExW failed, error " << GetLastError();
    }
    openWindow = CreateMainWindow(*openSession, program);
    if (!openWindow) {
        // Every later step of the test reads the window, so the process ends
        // here rather than on a null window. Under heavy load Wine's desktop of
        // a new process can miss its start-up time, and creation then fails
        // with 1400; the test run starts a failed test once more.
        std::fprintf(stderr,
                     "harness: CreateWindowExW failed, error %lu; ending the test process\n",
                     GetLastError());
        std::fflush(stderr);
        ExitProcess(98);
    }
    ShowWindow(openWindow, SW_SHOW);
    UpdateWindow(openWindow);
    PumpMessages();
    return openWindow;
}

void CloseMainWindow() {
    if (openWindow && IsWindow(openWindow)) DestroyWindow(openWindow);
    openWindow = nullptr;
    // WM_DESTROY posted WM_QUIT, which would end the next modal loop at once.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    openSession.reset();
}

HWND MainHandle() { return openWindow && IsWindow(openWindow) ? openWindow : nullptr; }

MainWindow& Shown() { return *MainWindowOf(openWindow); }

Session& ShownSession() { return *openSession; }

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void SetClientSize(int width, int height) {
    RECT rect{0, 0, width, height};
    AdjustWindowRectEx(&rect, GetWindowLongW(openWindow, GWL_STYLE), FALSE,
                       GetWindowLongW(openWindow, GWL_EXSTYLE));
    // Without WM_WINDOWPOSCHANGING the minimum and maximum tracking sizes do
    // not apply, so layouts below the minimum window size can be tested too.
    SetWindowPos(openWindow, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    PumpMessages();
}

std::u16string WindowText(HWND window) {
    int length = GetWindowTextLengthW(window);
    std::u16string text(length + 1, u'\0');
    GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(length);
    return text;
}

std::u16string ControlText(int id) { return WindowText(ListById(id)); }

bool ControlEnabled(int id) { return IsWindowEnabled(ListById(id)) != FALSE; }

RECT ControlRect(int id) {
    RECT rect{};
    GetWindowRect(ListById(id), &rect);
    MapWindowPoints(nullptr, MainHandle(), reinterpret_cast<POINT*>(&rect), 2);
    return RECT{Shown().Unscale(rect.left), Shown().Unscale(rect.top), Shown().Unscale(rect.right),
                Shown().Unscale(rect.bottom)};
}

int ListRowCount(int listId) {
    return static_cast<int>(SendMessageW(ListById(listId), LVM_GETITEMCOUNT, 0, 0));
}

namespace {
// A text the list writes into the buffer of a column or item description.
template <typename Description>
std::u16string ListText(int listId, UINT message, WPARAM index, Description description) {
    wchar_t buffer[1024] = {};
    description.pszText = buffer;
    description.cchTextMax = 1024;
    SendMessageW(ListById(listId), message, index, reinterpret_cast<LPARAM>(&description));
    return reinterpret_cast<const char16_t*>(buffer);
}
}  // namespace

std::vector<std::u16string> ListColumns(int listId) {
    HWND header = reinterpret_cast<HWND>(SendMessageW(ListById(listId), LVM_GETHEADER, 0, 0));
    int count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    std::vector<std::u16string> columns;
    for (int i = 0; i < count; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        columns.push_back(ListText(listId, LVM_GETCOLUMNW, i, column));
    }
    return columns;
}

std::u16string ListCell(int listId, int row, int column) {
    LVITEMW item{};
    item.iSubItem = column;
    return ListText(listId, LVM_GETITEMTEXTW, row, item);
}

namespace {

// A 32-bit top-down DIB section selected into a memory DC.
struct Canvas {
    Canvas(int width, int height, COLORREF fill) : width(width), height(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous = SelectObject(dc, bitmap);
        RECT all{0, 0, width, height};
        SetDCBrushColor(dc, fill);
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    ~Canvas() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    int width, height;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    void* bits = nullptr;
};

bool IsOwnerDrawnButton(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return _wcsicmp(name, L"Button") == 0 &&
           (GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
}

// Prints a child's frame and client area into place on the canvas. They are
// printed apart: Wine's WM_PRINT does not move the client area inside the frame.
void PrintChild(HWND child, HDC target) {
    RECT frame{};
    GetWindowRect(child, &frame);
    MapWindowPoints(nullptr, MainHandle(), reinterpret_cast<POINT*>(&frame), 2);
    RECT client{};
    GetClientRect(child, &client);
    MapWindowPoints(child, MainHandle(), reinterpret_cast<POINT*>(&client), 2);
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    int clientWidth = client.right - client.left, clientHeight = client.bottom - client.top;
    if (width <= 0 || height <= 0) return;

    Canvas outer(width, height, RGB(255, 255, 255));
    SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(outer.dc), PRF_NONCLIENT);
    BitBlt(target, frame.left, frame.top, width, height, outer.dc, 0, 0, SRCCOPY);
    if (clientWidth <= 0 || clientHeight <= 0) return;

    // Double-buffered lists draw nothing where they have no items; white
    // stands in for their background.
    Canvas inner(clientWidth, clientHeight, RGB(255, 255, 255));
    if (IsOwnerDrawnButton(child)) {
        SendMessageW(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(inner.dc), PRF_CLIENT);
    } else {
        SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(inner.dc),
                     PRF_CLIENT | PRF_ERASEBKGND);
    }
    BitBlt(target, client.left, client.top, clientWidth, clientHeight, inner.dc, 0, 0, SRCCOPY);
}

}  // namespace

Capture::Capture() {
    RECT client{};
    GetClientRect(MainHandle(), &client);
    width_ = client.right;
    height_ = client.bottom;
    Canvas canvas(width_, height_, RGB(255, 0, 255));
    // Printing the top level does not print its children (not under Wine's
    // null driver at least), so each child is printed into its own canvas.
    SendMessageW(MainHandle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc),
                 PRF_CLIENT | PRF_ERASEBKGND);
    std::vector<HWND> children;  // parents come before their children
    EnumChildWindows(
        MainHandle(),
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    for (HWND child : children) {
        if (IsWindowVisible(child)) PrintChild(child, canvas.dc);
    }
    GdiFlush();
    const unsigned* bits = static_cast<const unsigned*>(canvas.bits);
    pixels_.assign(bits, bits + static_cast<std::size_t>(width_) * height_);
    for (unsigned& pixel : pixels_) pixel &= 0xFFFFFF;  // 32-bpp captures carry no alpha
}

COLORREF Capture::AtPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    unsigned pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

COLORREF Capture::At(int x, int y) const { return AtPixel(Shown().Scale(x), Shown().Scale(y)); }

void Capture::Save(const std::wstring& path) const {
    int rowBytes = (width_ * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width_;
    info.biHeight = height_;
    info.biPlanes = 1;
    info.biBitCount = 24;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + rowBytes * height_;
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    std::vector<char> row(rowBytes, 0);
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            unsigned pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
            row[x * 3] = static_cast<char>(pixel & 0xFF);
            row[x * 3 + 1] = static_cast<char>((pixel >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<char>((pixel >> 16) & 0xFF);
        }
        out.write(row.data(), rowBytes);
    }
}

namespace {
struct DriverState {
    std::function<bool()> step;
    UINT_PTR timer = 0;
    bool finished = false;
    bool running = false;
};
DriverState driver;

void CALLBACK DriverTick(HWND, UINT, UINT_PTR, DWORD) {
    if (driver.finished || driver.running) return;
    driver.running = true;  // a step may itself run a modal loop
    driver.finished = driver.step();
    driver.running = false;
    if (driver.finished) {
        KillTimer(nullptr, driver.timer);
        driver.timer = 0;
    }
}
}  // namespace

ModalDriver::ModalDriver(std::function<bool()> step) {
    driver = DriverState{std::move(step)};
    driver.timer = SetTimer(nullptr, 0, 20, DriverTick);
}

ModalDriver::~ModalDriver() {
    if (driver.timer) KillTimer(nullptr, driver.timer);
    driver = DriverState{};
}

bool ModalDriver::finished() const { return driver.finished; }

namespace {
bool IsDialog(HWND window) {
    wchar_t className[16] = {};
    return GetClassNameW(window, className, 16) && wcscmp(className, L"#32770") == 0;
}
}  // namespace

// Only this thread's windows: other test processes run at the same time under
// the same Wine server, and a search of the whole desktop could find and
// answer their dialogs.
HWND FindDialog(const std::u16string& caption) {
    struct Search {
        const std::u16string& caption;
        HWND found = nullptr;
    } search{caption};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            Search& search = *reinterpret_cast<Search*>(data);
            if (!IsDialog(window) || !IsWindowVisible(window) ||
                WindowText(window) != search.caption) {
                return TRUE;
            }
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

namespace {
// The text control of a standard message box.
constexpr int MessageBoxTextId = 0xFFFF;

struct CatcherState {
    HHOOK hook = nullptr;
    std::vector<int> answers;
    std::size_t nextAnswer = 0;
    std::vector<CaughtBox> boxes;
    std::set<HWND> seen;
    std::map<HWND, int> firstFocus;  // by dialog
};
CatcherState catcher;

LRESULT CALLBACK CatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
    HWND box = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && IsDialog(box) && GetDlgItem(box, MessageBoxTextId) &&
        catcher.seen.insert(box).second) {
        CaughtBox caught;
        caught.window = box;
        if (auto focus = catcher.firstFocus.find(box); focus != catcher.firstFocus.end()) {
            caught.defaultButton = focus->second;
        }
        caught.caption = WindowText(box);
        caught.text = WindowText(GetDlgItem(box, MessageBoxTextId));
        for (int id = IDOK; id <= IDNO; ++id) {
            HWND button = GetDlgItem(box, id);
            if (button && (GetWindowLongW(button, GWL_STYLE) & WS_VISIBLE)) {
                caught.buttons.push_back(id);
                caught.labels.push_back(WindowText(button));
            }
        }
        caught.answer = catcher.nextAnswer < catcher.answers.size()
                            ? catcher.answers[catcher.nextAnswer++]
                            : IDCANCEL;
        catcher.boxes.push_back(caught);
        PostMessageW(box, WM_COMMAND, caught.answer, 0);
    }
    // The default button is the first one to receive the focus; Wine focuses
    // it before the box is activated and sets no default id.
    if (code == HCBT_SETFOCUS && wParam) {
        HWND focus = reinterpret_cast<HWND>(wParam);
        HWND box = GetParent(focus);
        catcher.firstFocus.emplace(box, GetDlgCtrlID(focus));
        for (CaughtBox& caught : catcher.boxes) {
            if (caught.window == box && caught.defaultButton == 0) {
                caught.defaultButton = GetDlgCtrlID(focus);
            }
        }
    }
    return CallNextHookEx(catcher.hook, code, wParam, lParam);
}
}  // namespace

MessageBoxCatcher::MessageBoxCatcher(std::vector<int> answers) {
    catcher = CatcherState{};
    catcher.answers = std::move(answers);
    catcher.hook = SetWindowsHookExW(WH_CBT, CatchBoxes, nullptr, GetCurrentThreadId());
}

MessageBoxCatcher::~MessageBoxCatcher() {
    UnhookWindowsHookEx(catcher.hook);
    catcher = CatcherState{};
}

const std::vector<CaughtBox>& MessageBoxCatcher::boxes() const { return catcher.boxes; }

}  // namespace ui_test
