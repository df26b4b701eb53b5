// Timings of the window code. They are printed, never judged here, because
// the machines that run the tests are shared: scripts/bench collects the
// "ambrel-perf NAME VALUE ms" lines and sets them against their budgets and
// against baselines measured in the same run. AMBREL_PERF_RUNS sets how many
// runs each median is taken over.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "document/loading.h"
#include "main_window_fixture.h"

using namespace ui_test;

namespace {

int Runs() {
    const char* text = std::getenv("AMBREL_PERF_RUNS");
    const int runs = text ? std::atoi(text) : 0;
    return runs > 0 ? runs : 3;
}

class Stopwatch {
  public:
    Stopwatch() { QueryPerformanceCounter(&start_); }
    double Milliseconds() const {
        LARGE_INTEGER now, frequency;
        QueryPerformanceCounter(&now);
        QueryPerformanceFrequency(&frequency);
        return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) /
               static_cast<double>(frequency.QuadPart);
    }

  private:
    LARGE_INTEGER start_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Print(const std::string& name, double milliseconds) {
    std::printf("ambrel-perf %s %.3f ms\n", name.c_str(), milliseconds);
    std::fflush(stdout);
}

// The largest document of the tool, loaded as from a file, which refreshes once.
void OpenLargestDocument(ToolKind tool) {
    OpenMainWindow(tool, Language::English);
    loadDocument(bench_data::largestFile(tool), u"Z:\\largest.tsv", false);
    PumpMessages();
}

struct RefreshCase {
    const char* name;
    ToolKind tool;
    int inputRows;
    int reportRows;
};

class PerformanceRefresh : public MainWindowTest,
                           public testing::WithParamInterface<RefreshCase> {};

// Refresh alone is the figure with a budget; an edit as the user feels it adds
// the rebuild of the report before it and the paint after it.
TEST_P(PerformanceRefresh, RefreshAndEditOfFullLists) {
    const RefreshCase& c = GetParam();
    OpenLargestDocument(c.tool);
    ASSERT_EQ(ListRowCount(InputList), c.inputRows);
    ASSERT_EQ(ListRowCount(ReportList), c.reportRows);

    std::vector<double> refresh, edit;
    for (int run = 0; run < Runs(); ++run) {
        {
            Stopwatch watch;
            Refresh(0);
            refresh.push_back(watch.Milliseconds());
        }
        PumpMessages();
        Document edited = appState.document;
        Stopwatch watch;
        commitChange(std::move(edited), 0);
        RedrawWindow(MainWindow, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        edit.push_back(watch.Milliseconds());
        PumpMessages();
    }
    EXPECT_EQ(ListRowCount(InputList), c.inputRows);
    EXPECT_EQ(ListRowCount(ReportList), c.reportRows);
    Print(std::string("refresh/") + c.name, Median(refresh));
    Print(std::string("edit/") + c.name, Median(edit));
}

INSTANTIATE_TEST_SUITE_P(
    Largest, PerformanceRefresh,
    testing::Values(RefreshCase{"payments_500_500", ToolKind::Payments, 500, 525},
                    RefreshCase{"stock_500", ToolKind::Stock, 500, 500}),
    [](const testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

#if defined(AMBREL_MINIMAL_WINDOW_EXE)

struct FoundWindow {
    DWORD process;
    HWND window;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM parameter) {
    auto* found = reinterpret_cast<FoundWindow*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != found->process || !IsWindowVisible(window)) return TRUE;
    found->window = window;
    return FALSE;
}

std::wstring WindowsPath(const char* path) {
    std::wstring result = L"Z:";
    for (const char* p = path; *p; ++p) result.push_back(*p == '/' ? L'\\' : *p);
    return result;
}

// From the call that creates the process to its first top-level window being
// visible, idle and without anything left to paint; then it is closed.
double StartupMilliseconds(const std::wstring& exe) {
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    Stopwatch watch;
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        ADD_FAILURE() << "cannot start " << std::string(exe.begin(), exe.end());
        return 0;
    }
    WaitForInputIdle(process.hProcess, 10000);
    FoundWindow found{process.dwProcessId, nullptr};
    while (watch.Milliseconds() < 10000) {
        found.window = nullptr;
        EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&found));
        if (found.window && !GetUpdateRect(found.window, nullptr, FALSE)) break;
        Sleep(1);
    }
    const double elapsed = watch.Milliseconds();
    EXPECT_NE(found.window, nullptr);
    if (found.window) PostMessageW(found.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return elapsed;
}

struct StartupCase {
    const char* name;
    const char* exe;
};

class PerformanceStartup : public testing::TestWithParam<StartupCase> {};

// Each run starts the minimal window program, its form with a list view and
// then the tool, so the medians come from the same stretch of time on a
// shared machine.
TEST_P(PerformanceStartup, FirstPaintedWindowAgainstMinimalWindow) {
    const std::wstring minimal = WindowsPath(AMBREL_MINIMAL_WINDOW_EXE);
    const std::wstring minimalList = WindowsPath(AMBREL_MINIMAL_LIST_WINDOW_EXE);
    const std::wstring tool = WindowsPath(GetParam().exe);
    StartupMilliseconds(tool);  // the first start also loads Wine's DLLs into the cache
    std::vector<double> baseline, listBaseline, measured;
    for (int run = 0; run < Runs(); ++run) {
        baseline.push_back(StartupMilliseconds(minimal));
        listBaseline.push_back(StartupMilliseconds(minimalList));
        measured.push_back(StartupMilliseconds(tool));
    }
    const std::string name = std::string("startup/") + GetParam().name;
    Print(name, Median(measured));
    Print(name + ".baseline", Median(baseline));
    Print(name + ".list_baseline", Median(listBaseline));
}

INSTANTIATE_TEST_SUITE_P(Tools, PerformanceStartup,
                         testing::Values(StartupCase{"AmbrelStock", AMBREL_STOCK_EXE},
                                         StartupCase{"AmbrelPayments", AMBREL_PAYMENTS_EXE},
                                         StartupCase{"AmbrelPlan", AMBREL_PLAN_EXE}),
                         [](const testing::TestParamInfo<StartupCase>& info) {
                             return std::string(info.param.name);
                         });

#endif

}  // namespace
