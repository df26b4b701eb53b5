// Starts a tool's real executable with a data file that cannot be loaded and
// checks what the user sees: the warning with the "invalid" text over the
// sample data, and a normal exit once the window is closed.
// Usage: start_watcher EXE TOOL(0|1|2) missing|bad
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "model/document.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace {

// Linux paths of the build become paths on Wine's drive Z:.
std::wstring WindowsPath(const char* path) {
    // Only a path that starts with '/' gets the drive, so "/build/a.exe" becomes "Z:\build\a.exe",
    // while a relative path changes nothing but its slashes.
    std::wstring result = path[0] == '/' ? L"Z:" : L"";
    for (const char* c = path; *c; ++c) result += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return result;
}

// The zeroed buffer makes the result empty when the window is null or has no text; text past 511
// characters is cut. The cast relies on wchar_t having 16 bits, as it has on Windows.
std::u16string TextOf(HWND window) {
    wchar_t buffer[512] = {};
    GetWindowTextW(window, buffer, 512);
    return reinterpret_cast<const char16_t*>(buffer);
}

// Carries the query into the EnumWindows callback, which cannot capture, and the answer back out.
// found stays null when no window matches.
struct Search {
    DWORD process;
    const wchar_t* className;
    HWND found = nullptr;
};

HWND FindTopLevel(DWORD process, const wchar_t* className) {
    Search search{process, className};
    EnumWindows(
        [](HWND window, LPARAM data) {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            // Every standard dialog on the desktop has the class #32770, so the process must match
            // too. A window that is created but not yet shown is passed over and found by a later
            // poll.
            if (owner == s.process && wcscmp(name, s.className) == 0 && IsWindowVisible(window)) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Looks before it sleeps, so a window that is already up is returned at once. Null after the last
// try lets the caller report which window was missing.
HWND WaitFor(DWORD process, const wchar_t* className) {
    for (int i = 0; i < 600; ++i) {  // up to 30 s: Wine is slow under a loaded test run
        if (HWND window = FindTopLevel(process, className)) return window;
        Sleep(50);
    }
    return nullptr;
}

// Ends the started program so that a failed check leaves no window behind, and returns the exit
// code for main to pass on.
int Fail(const char* what, HANDLE process) {
    std::printf("FAILED: %s\n", what);
    TerminateProcess(process, 9);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::printf("usage: start_watcher EXE TOOL missing|bad\n");
        return 2;
    }
    // The digit becomes the enumerator's number: '2' - '0' is 2. The argument has to be one of the
    // digits in the usage text.
    const auto tool = static_cast<ToolKind>(argv[2][0] - '0');
    const Language language = Language::Russian;  // English is never the start language
    const ToolProfile& profile = profileFor(tool, language);
    // The folder does not exist, so the missing case needs no preparation.
    std::wstring file = L"Z:\\no\\such\\folder\\data.tsv";
    if (std::string(argv[3]) == "bad") {
        wchar_t folder[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, folder);
        // The process id keeps runs side by side from sharing a file. The clean-up at the end
        // looks for the same prefix, so change both together.
        file = std::wstring(folder) + L"ambrel-start-bad-" +
               std::to_wstring(GetCurrentProcessId()) + L".tsv";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the program starts.
        std::ofstream(file.c_str(), std::ios::binary) << "\xff\xfe not a data file\n";
    }

    std::wstring command = L"\"" + WindowsPath(argv[1]) + L"\" \"" + file + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the string's own mutable buffer.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        std::printf("FAILED: cannot start the program (error %lu)\n", GetLastError());
        return 1;
    }

    HWND box = WaitFor(started.dwProcessId, L"#32770");
    if (!box) return Fail("no warning box", started.hProcess);
    // 0xFFFF is the id of the text control in a standard message box.
    std::u16string warning = TextOf(GetDlgItem(box, 0xFFFF));
    std::u16string caption = TextOf(box);
    if (warning != text(language, TextId::Invalid))
        return Fail("wrong warning text", started.hProcess);
    if (caption != profile.windowTitle) return Fail("wrong caption", started.hProcess);
    PostMessageW(box, WM_COMMAND, IDOK, 0);

    std::u16string className(windowClassName(tool));
    HWND window = WaitFor(started.dwProcessId, reinterpret_cast<const wchar_t*>(className.c_str()));
    if (!window) return Fail("no main window", started.hProcess);
    std::u16string sampleTitle =
        profile.windowTitle + u"   ·   " + text(language, TextId::Sample) + u"   —   Амбрел-1";
    if (TextOf(window) != sampleTitle) return Fail("the sample is not shown", started.hProcess);

    PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(started.hProcess, 15000) != WAIT_OBJECT_0) {
        return Fail("the program did not end", started.hProcess);
    }
    // Starts as a failure, so an exit code that cannot be read does not pass for 0.
    DWORD code = 1;
    GetExitCodeProcess(started.hProcess, &code);
    // Waits until the program has ended and can no longer hold the file open. The missing case has
    // no such prefix and deletes nothing.
    if (file.find(L"ambrel-start-bad-") != std::wstring::npos) DeleteFileW(file.c_str());
    if (code != 0) {
        std::printf("FAILED: exit code %lu\n", code);
        return 1;
    }
    std::printf("warning shown, sample kept, exit code 0\n");
    return 0;
}
