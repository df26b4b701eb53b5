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
#include "codec/text_encoding.h"
#include "document/report_builder.h"
#include "document/report_figures.h"
#include "main_window_fixture.h"
#include "ui/controls.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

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
    ShownSession().load(bench_data::largestFile(tool), u"Z:\\largest.tsv", false);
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

using ShownTable = std::vector<std::vector<std::u16string>>;

// The texts a refresh puts into the list, made before the bare fill is timed.
ShownTable ShownTexts(const Table& table, bool numeric) {
    ShownTable shown;
    for (const Row& row : table) {
        std::vector<std::u16string>& cells = shown.emplace_back();
        for (std::size_t j = 0; j < row.size(); ++j) {
            cells.push_back(
                numeric ? reportCellText(ShownSession().rules(), Language::English, row[j], j)
                        : utf8ToUtf16(row[j]));
        }
    }
    return shown;
}

// A list of the same styles, fonts and columns as the given one, over it.
HWND TwinList(HWND list, int id) {
    HWND twin = CreateTableList(Shown(), id);
    const int columns = Header_GetItemCount(ListView_GetHeader(list));
    for (int i = 0; i < columns; ++i) {
        wchar_t text[256] = {};
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.pszText = text;
        column.cchTextMax = 256;
        ListView_GetColumn(list, i, &column);
        ListView_InsertColumn(twin, i, &column);
    }
    RECT place{};
    GetWindowRect(list, &place);
    MapWindowPoints(nullptr, MainHandle(), reinterpret_cast<POINT*>(&place), 2);
    MoveWindow(twin, place.left, place.top, place.right - place.left, place.bottom - place.top,
               TRUE);
    return twin;
}

// The list control's own share of a refresh: the same cells by the same
// messages under WM_SETREDRAW, with none of the tool's code in between.
void BareFill(HWND list, const ShownTable& shown) {
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(list);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = 0; j < shown[i].size(); ++j) {
            auto* text = const_cast<wchar_t*>(Wide(shown[i][j]));
            const int row = static_cast<int>(i);
            if (j == 0) {
                LVITEMW item{};
                item.mask = LVIF_TEXT;
                item.iItem = row;
                item.pszText = text;
                ListView_InsertItem(list, &item);
            } else {
                ListView_SetItemText(list, row, static_cast<int>(j), text);
            }
        }
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// Refresh is measured against the bare fill of twin lists in the same runs;
// an edit as the user feels it adds the rebuild of the report before the
// refresh and the paint after it.
TEST_P(PerformanceRefresh, RefreshAndEditOfFullLists) {
    const RefreshCase& c = GetParam();
    OpenLargestDocument(c.tool);
    ASSERT_EQ(ListRowCount(InputList), c.inputRows);
    ASSERT_EQ(ListRowCount(ReportList), c.reportRows);
    const ShownTable inputTexts = ShownTexts(TableInView(ShownSession()), false);
    const ShownTable reportTexts = ShownTexts(ShownSession().report().rows, true);
    HWND inputTwin = TwinList(Shown().Control(InputList), 901);
    HWND reportTwin = TwinList(Shown().Control(ReportList), 902);

    std::vector<double> refresh, bare, edit;
    for (int run = 0; run < Runs(); ++run) {
        {
            Stopwatch watch;
            Refresh(Shown(), 0);
            refresh.push_back(watch.Milliseconds());
        }
        PumpMessages();
        {
            Stopwatch watch;
            BareFill(inputTwin, inputTexts);
            BareFill(reportTwin, reportTexts);
            bare.push_back(watch.Milliseconds());
        }
        PumpMessages();
        Document edited = ShownSession().document();
        Stopwatch watch;
        ShownSession().commit(std::move(edited), 0);
        RedrawWindow(MainHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        edit.push_back(watch.Milliseconds());
        PumpMessages();
    }
    EXPECT_EQ(ListView_GetItemCount(inputTwin), c.inputRows);
    EXPECT_EQ(ListView_GetItemCount(reportTwin), c.reportRows);
    DestroyWindow(inputTwin);
    DestroyWindow(reportTwin);
    EXPECT_EQ(ListRowCount(InputList), c.inputRows);
    EXPECT_EQ(ListRowCount(ReportList), c.reportRows);
    Print(std::string("refresh/") + c.name, Median(refresh));
    Print(std::string("refresh/") + c.name + ".bare_fill", Median(bare));
    Print(std::string("edit/") + c.name, Median(edit));
}

INSTANTIATE_TEST_SUITE_P(
    Largest, PerformanceRefresh,
    testing::Values(RefreshCase{"payments_500_500", ToolKind::Payments, 500, 525},
                    RefreshCase{"stock_500", ToolKind::Stock, 500, 500}),
    [](const testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

class PerformanceUndo : public MainWindowTest, public testing::WithParamInterface<RefreshCase> {};

// Undo against the rebuild and Refresh of the same document in the same runs:
// all that undo adds is the history's moves of whole documents.
TEST_P(PerformanceUndo, UndoAgainstRebuildAndRefresh) {
    const RefreshCase& c = GetParam();
    OpenLargestDocument(c.tool);
    Document edited = ShownSession().document();
    edited.primary.back().back() = "1";
    ShownSession().commit(std::move(edited), 0);
    PumpMessages();

    std::vector<double> undo, rebuild;
    for (int run = 0; run < Runs(); ++run) {
        {
            Stopwatch watch;
            // What undo does besides its moves: a rebuild and a refresh.
            const Report rebuilt = buildReport(ShownSession().rules(), ShownSession().document());
            Refresh(Shown(), 0);
            rebuild.push_back(watch.Milliseconds());
        }
        PumpMessages();
        {
            Stopwatch watch;
            ASSERT_TRUE(ShownSession().undo());
            undo.push_back(watch.Milliseconds());
        }
        PumpMessages();
        ASSERT_TRUE(ShownSession().redo());
        PumpMessages();
    }
    EXPECT_EQ(ListRowCount(InputList), c.inputRows);
    EXPECT_EQ(ListRowCount(ReportList), c.reportRows);
    Print(std::string("undo/") + c.name, Median(undo));
    Print(std::string("undo/") + c.name + ".rebuild_refresh", Median(rebuild));
}

INSTANTIATE_TEST_SUITE_P(
    Largest, PerformanceUndo,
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
double StartupMilliseconds(const std::wstring& exe, const std::wstring& argument = L"") {
    std::wstring commandLine = L"\"" + exe + L"\"";
    if (!argument.empty()) commandLine += L" " + argument;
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
    const wchar_t* toolDigit;
};

class PerformanceStartup : public testing::TestWithParam<StartupCase> {};

// Each run starts the minimal window program, the program with the same
// controls as the tool and then the tool, so the medians come from the same
// stretch of time on a shared machine.
TEST_P(PerformanceStartup, FirstPaintedWindowAgainstBaselines) {
    const StartupCase& c = GetParam();
    const std::wstring minimal = WindowsPath(AMBREL_MINIMAL_WINDOW_EXE);
    const std::wstring sameControls = WindowsPath(AMBREL_SAME_CONTROLS_WINDOW_EXE);
    const std::wstring tool = WindowsPath(c.exe);
    StartupMilliseconds(tool);  // the first start also loads Wine's DLLs into the cache
    std::vector<double> baseline, controlsBaseline, measured;
    for (int run = 0; run < Runs(); ++run) {
        baseline.push_back(StartupMilliseconds(minimal));
        controlsBaseline.push_back(StartupMilliseconds(sameControls, c.toolDigit));
        measured.push_back(StartupMilliseconds(tool));
    }
    const std::string name = std::string("startup/") + c.name;
    Print(name, Median(measured));
    Print(name + ".same_controls", Median(controlsBaseline));
    Print(name + ".minimal", Median(baseline));
}

INSTANTIATE_TEST_SUITE_P(Tools, PerformanceStartup,
                         testing::Values(StartupCase{"AmbrelStock", AMBREL_STOCK_EXE, L"0"},
                                         StartupCase{"AmbrelPayments", AMBREL_PAYMENTS_EXE, L"1"},
                                         StartupCase{"AmbrelPlan", AMBREL_PLAN_EXE, L"2"}),
                         [](const testing::TestParamInfo<StartupCase>& info) {
                             return std::string(info.param.name);
                         });

#endif

}  // namespace
