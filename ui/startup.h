#pragma once
// The program's start-up steps and the process exit codes.
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/document.h"
#include "ui/main_window.h"

enum ExitCode : int {
    ExitNormal = 0,
    ExitBadToolString = 1,
    ExitRegisterFailed = 2,
    ExitCreateFailed = 3,
};

// The tool named by the first character of string 201: "0", "1" or "2".
std::optional<ToolKind> ToolFromString(std::u16string_view text);
std::optional<ToolKind> ToolFromResource(HINSTANCE instance);
Language StartLanguage(LANGID uiLanguage);
// Measures the screen and work area once: the DPI all sizes are scaled with.
int MeasureEffectiveDpi();
// The program's icons at its DPI; DestroyIcons frees them.
void LoadIcons(ProgramResources& program);
void DestroyIcons(ProgramResources& program);
bool RegisterMainClass(ToolKind tool, const ProgramResources& program);
// Creates the main window of the session centred in the work area; NULL when
// creation failed.
HWND CreateMainWindow(Session& session, const ProgramResources& program);
// Opens the data file named by a single command-line argument.
void OpenCommandLineFile(MainWindow& window, const wchar_t* commandLine);
// The whole life of the program; returns the process exit code.
int RunApplication(HINSTANCE instance, int showCommand);
