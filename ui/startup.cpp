/*
 * Takes the process from its resource string to the running window and back to an exit code.
 * RunApplication drives the rest: the tool and language make the Session, the measured DPI sizes
 * the icons, the class is registered with them, and the window is created from it.
 * ProgramResources carries the module handle, DPI and icons through these steps, so it has to be
 * filled in before the class and window use it. A command-line file is opened once the window
 * exists, just before the message loop.
 */
#include "ui/startup.h"

#include <shellapi.h>

#include "app/common.rc.h"
#include "document/file_store.h"
#include "document/text_format.h"
#include "document/user_message.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/dpi.h"
#include "ui/file_commands.h"
#include "ui/message_loop.h"
#include "ui/window_helpers.h"
#include "ui/window_proc.h"

// Only the first character counts, so "2x" gives the same tool as "2".
std::optional<ToolKind> ToolFromString(std::u16string_view text) {
    if (text.empty()) return std::nullopt;
    // Unsigned, so characters below "0" wrap around and fail as well.
    auto index = static_cast<std::uint16_t>(text[0] - u'0');
    if (index > 2) return std::nullopt;
    return static_cast<ToolKind>(index);
}

std::optional<ToolKind> ToolFromResource(HINSTANCE instance) {
    wchar_t buffer[8] = {};
    // Returns 0 for a missing string. A text over seven characters is cut to fit, which changes
    // nothing as only the first is read.
    int length = LoadStringW(instance, AMBREL_TOOL_STRING, buffer, 8);
    if (length == 0) return std::nullopt;
    return ToolFromString(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
}

Language StartLanguage(LANGID uiLanguage) {
    // The sublanguage is ignored, and any language but Kazakh starts in Russian, English included.
    return PRIMARYLANGID(uiLanguage) == LANG_KAZAK ? Language::Kazakh : Language::Russian;
}

namespace {

RECT WorkArea() {
    RECT work{};
    // The primary monitor's area without the taskbar, in screen coordinates.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

}  // namespace

int MeasureEffectiveDpi() {
    HDC screen = GetDC(nullptr);
    int screenDpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    RECT work = WorkArea();
    return EffectiveDpiFor(screenDpi, work.right - work.left, work.bottom - work.top);
}

void LoadIcons(ProgramResources& program) {
    // Loaded without LR_SHARED, so the program owns these handles and has to destroy them.
    auto load = [&program](int size) {
        return static_cast<HICON>(LoadImageW(program.moduleInstance, MAKEINTRESOURCEW(AMBREL_ICON),
                                             IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    };
    // Sizes scale from 96 DPI: at 144 the large icon is 96 pixels and the small one 24.
    program.largeIcon = load(MulDiv(64, program.effectiveDpi, 96));
    program.smallIcon = load(MulDiv(16, program.effectiveDpi, 96));
}

void DestroyIcons(ProgramResources& program) {
    DestroyIcon(program.smallIcon);
    DestroyIcon(program.largeIcon);
    program.smallIcon = program.largeIcon = nullptr;
}

bool RegisterMainClass(ToolKind tool, const ProgramResources& program) {
    std::u16string className(windowClassName(tool));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = program.moduleInstance;
    windowClass.hIcon = program.largeIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;  // the window paints all of its client area
    windowClass.lpszClassName = Wide(className);
    windowClass.hIconSm = program.smallIcon;
    return RegisterClassExW(&windowClass) != 0;
}

HWND CreateMainWindow(Session& session, const ProgramResources& program) {
    WindowPlacement place = MainWindowPlacement(program.effectiveDpi, WorkArea());
    std::u16string className(windowClassName(session.tool()));
    // The window procedure reads this at WM_NCCREATE, while CreateWindowExW is still running, so a
    // local is enough.
    MainWindowStart start{session, program};
    return CreateWindowExW(WS_EX_CONTROLPARENT, Wide(className),
                           Wide(session.profile().windowTitle),
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, place.x, place.y, place.width,
                           place.height, nullptr, nullptr, program.moduleInstance, &start);
}

void OpenCommandLineFile(MainWindow& window, const wchar_t* commandLine) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(commandLine, &count);
    if (!arguments) return;
    // The first argument is the program itself, so 2 means exactly one file; with more, none is
    // opened.
    if (count == 2) {
        std::u16string path(reinterpret_cast<const char16_t*>(arguments[1]));
        try {
            if (endsWithExtension(path, u".tsv")) {
                window.session.load(FileStore::readAll(path), path, false);
            } else {
                // A sheet comes in as through Open, with the importer's messages.
                try {
                    openFile(window, path);
                } catch (const Refusal& refusal) {
                    ShowWarning(
                        window.handle, window.session,
                        refusalText(refusal, window.session.tool(), window.session.language()));
                }
            }
        } catch (...) {
            // Whatever failed, the user hears one message and keeps the sample.
            ShowWarning(window.handle, window.session,
                        text(window.session.language(), TextId::Invalid));
        }
    }
    // The array and its strings are one block, so a single call frees both.
    LocalFree(arguments);
}

int RunApplication(HINSTANCE instance, int showCommand) {
    std::optional<ToolKind> tool = ToolFromResource(instance);
    if (!tool) return ExitBadToolString;
    Session session(*tool, StartLanguage(GetUserDefaultUILanguage()));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    // Has to come before the window, whose WM_CREATE handler makes the child controls.
    InitCommonControlsEx(&controls);
    ProgramResources program{.moduleInstance = instance, .effectiveDpi = MeasureEffectiveDpi()};
    LoadIcons(program);
    // Frees the icons on every return below, including the two failure exits.
    struct IconScope {
        ProgramResources& program;
        ~IconScope() { DestroyIcons(program); }
    } icons{program};
    if (!RegisterMainClass(*tool, program)) return ExitRegisterFailed;
    HWND window = CreateMainWindow(session, program);
    if (!window) return ExitCreateFailed;
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    // The window procedure stored the MainWindow during creation, so a successful handle has one
    // to dereference.
    OpenCommandLineFile(*MainWindowOf(window), GetCommandLineW());
    RunMessageLoop(window);
    return ExitNormal;
}
