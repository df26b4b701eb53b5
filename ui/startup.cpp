#include "ui/startup.h"

#include <shellapi.h>

#include "app/common.rc.h"
#include "document/file_store.h"
#include "document/loading.h"
#include "document/text_encoding.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/controls.h"
#include "ui/dpi.h"
#include "ui/file_commands.h"
#include "ui/message_loop.h"
#include "ui/window_helpers.h"
#include "ui/window_proc.h"

std::optional<ToolKind> ToolFromString(std::u16string_view text) {
    if (text.empty()) return std::nullopt;
    // Unsigned, so characters below "0" wrap around and fail as well.
    auto index = static_cast<std::uint16_t>(text[0] - u'0');
    if (index > 2) return std::nullopt;
    return static_cast<ToolKind>(index);
}

std::optional<ToolKind> ToolFromResource(HINSTANCE instance) {
    wchar_t buffer[8] = {};
    int length = LoadStringW(instance, AMBREL_TOOL_STRING, buffer, 8);
    if (length == 0) return std::nullopt;
    return ToolFromString(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
}

Language StartLanguage(LANGID uiLanguage) {
    return PRIMARYLANGID(uiLanguage) == LANG_KAZAK ? Language::Kazakh : Language::Russian;
}

namespace {

RECT WorkArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

}  // namespace

void FixEffectiveDpi() {
    HDC screen = GetDC(nullptr);
    int screenDpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    RECT work = WorkArea();
    Window.effectiveDpi =
        EffectiveDpiFor(screenDpi, work.right - work.left, work.bottom - work.top);
}

void LoadIcons() {
    auto load = [](int size) {
        return static_cast<HICON>(LoadImageW(Window.moduleInstance, MAKEINTRESOURCEW(AMBREL_ICON),
                                             IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    };
    Window.largeIcon = load(Scale(64));
    Window.smallIcon = load(Scale(16));
}

bool RegisterMainClass() {
    std::u16string className(windowClassName(appState.tool));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = Window.moduleInstance;
    windowClass.hIcon = Window.largeIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;  // the window paints all of its client area
    windowClass.lpszClassName = Wide(className);
    windowClass.hIconSm = Window.smallIcon;
    return RegisterClassExW(&windowClass) != 0;
}

HWND CreateMainWindow() {
    WindowPlacement place = MainWindowPlacement(Window.effectiveDpi, WorkArea());
    std::u16string className(windowClassName(appState.tool));
    return CreateWindowExW(WS_EX_CONTROLPARENT, Wide(className), Wide(currentProfile().windowTitle),
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, place.x, place.y, place.width,
                           place.height, nullptr, nullptr, Window.moduleInstance, nullptr);
}

void OpenCommandLineFile(const wchar_t* commandLine) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(commandLine, &count);
    if (!arguments) return;
    if (count == 2) {
        std::u16string path(reinterpret_cast<const char16_t*>(arguments[1]));
        try {
            if (endsWithExtension(path, u".tsv")) {
                loadDocument(FileStore::readAll(path), path, false);
            } else {
                // A sheet comes in as through Open, with the importer's messages.
                try {
                    openFile(path);
                } catch (const std::u16string& message) {
                    ShowWarning(MainWindow, message);
                }
            }
        } catch (...) {
            // Whatever failed, the user hears one message and keeps the sample.
            ShowWarning(MainWindow, text(appState.language, TextId::Invalid));
        }
    }
    LocalFree(arguments);
}

void ReleaseResources() {
    ReleaseControlResources();
    DestroyIcon(Window.smallIcon);
    DestroyIcon(Window.largeIcon);
}

int RunApplication(HINSTANCE instance, int showCommand) {
    Window.moduleInstance = instance;
    std::optional<ToolKind> tool = ToolFromResource(instance);
    if (!tool) return ExitBadToolString;
    appState.tool = *tool;
    appState.language = StartLanguage(GetUserDefaultUILanguage());
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    FixEffectiveDpi();
    LoadIcons();
    if (!RegisterMainClass()) return ExitRegisterFailed;
    HWND window = CreateMainWindow();
    if (!window) return ExitCreateFailed;
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    OpenCommandLineFile(GetCommandLineW());
    RunMessageLoop();
    ReleaseResources();
    return ExitNormal;
}
