// The data file named on the command line, for every tool.
#include "ui/startup.h"

#include <filesystem>
#include <fstream>

#include "document/tsv_reader.h"
#include "main_window_fixture.h"
#include "tests/xlsx_builder.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

using namespace ui_test;

namespace {

// Replaces a file of that name left by an earlier run. Binary mode keeps the bytes as given, which
// the workbook needs, and the caller deletes the file.
std::wstring TempFile(const wchar_t* name, const std::string& content) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    std::wstring path = std::wstring(folder) + name;
    std::ofstream(std::filesystem::path(path), std::ios::binary) << content;
    return path;
}

// Adds the tool as a parameter to the window fixture, so each test below runs once for every tool
// in the instantiation.
class CommandLineFileTest : public MainWindowTest, public testing::WithParamInterface<ToolKind> {};

TEST_P(CommandLineFileTest, MissingOrBadFileWarnsAndKeepsTheSample) {
    std::wstring bad = TempFile(L"ambrel-bad.tsv", "not\ta\tdata\tfile\n\x01\n");
    for (const std::wstring& path : {std::wstring(L"Z:\\no\\such\\file.tsv"), bad}) {
        // Closes the window of the previous pass and starts a new session, so the second file also
        // meets an untouched sample.
        OpenMainWindow(GetParam());
        std::u16string title = WindowText(MainHandle());
        // Must exist before the file is opened: the box is modal, and without the hook's answer
        // the test would hang until the watchdog ends the process.
        MessageBoxCatcher catcher({IDOK});
        OpenCommandLineFile(Shown(), (L"ambrel.exe \"" + path + L"\"").c_str());
        // Stops the test here when no box came, since the next lines read the first element.
        ASSERT_EQ(catcher.boxes().size(), 1u);
        EXPECT_EQ(catcher.boxes()[0].text, u"Проверьте формат и значения в файле TSV.");
        EXPECT_EQ(catcher.boxes()[0].caption, ShownSession().profile().windowTitle);
        EXPECT_EQ(catcher.boxes()[0].buttons, std::vector<int>{IDOK});
        EXPECT_TRUE(ShownSession().sample());
        EXPECT_TRUE(ShownSession().path().empty());
        // Comparing with a freshly parsed sample also catches a bad file that was loaded in part.
        EXPECT_EQ(ShownSession().document(),
                  TsvReader::parse(ShownSession().rules(), ShownSession().profile().sampleTsv));
        EXPECT_EQ(WindowText(MainHandle()), title);
    }
    DeleteFileW(bad.c_str());
}

INSTANTIATE_TEST_SUITE_P(EachTool, CommandLineFileTest,
                         testing::Values(ToolKind::Stock, ToolKind::Payments, ToolKind::Plan));

TEST_F(MainWindowTest, CommandLineFileIsOpened) {
    OpenMainWindow(ToolKind::Plan, Language::English);
    std::wstring path = TempFile(L"ambrel-plan.tsv", "X\tOnly task\t4\t-\n");
    // Given no answers, the catcher cancels any box that does appear, so an unexpected one fails
    // the next check instead of blocking.
    MessageBoxCatcher catcher;
    // The path is not quoted here, so this test needs a temporary folder without spaces in its
    // name.
    OpenCommandLineFile(Shown(), (L"ambrel.exe " + path).c_str());
    EXPECT_TRUE(catcher.boxes().empty());
    EXPECT_FALSE(ShownSession().sample());
    EXPECT_EQ(ShownSession().status(), u"Data loaded   ·   ambrel-plan.tsv");
    EXPECT_EQ(WindowText(MainHandle()), u"Project planner   ·   ambrel-plan.tsv   —   Амбрел-1");
    EXPECT_EQ(ListCell(InputList, 0, 1), u"Only task");
    DeleteFileW(path.c_str());
}

// A sheet or a workbook named on the command line ("Open with") comes in as
// through Open.
TEST_F(MainWindowTest, CommandLineSheetIsImported) {
    // The sheet has a heading row and the workbook has none, yet both must give the task as row 0.
    const struct {
        const wchar_t* name;
        std::string bytes;
    } files[] = {
        {L"ambrel-plan.csv", "ID;Task;Days;Predecessors\nX;Only task;4;\n"},
        {L"ambrel-plan.xlsx", xlsx(xlsxRow(1, {"s:X", "s:Only task", "n:4"}))},
    };
    for (const auto& file : files) {
        OpenMainWindow(ToolKind::Plan, Language::English);
        std::wstring path = TempFile(file.name, file.bytes);
        MessageBoxCatcher catcher;
        OpenCommandLineFile(Shown(), (L"ambrel.exe " + path).c_str());
        EXPECT_TRUE(catcher.boxes().empty());
        // An import counts as an unsaved change.
        EXPECT_TRUE(ShownSession().dirty());
        EXPECT_EQ(
            ShownSession().status(),
            u"Data imported   ·   " + std::u16string(file.name, file.name + wcslen(file.name)));
        EXPECT_EQ(ListCell(InputList, 0, 1), u"Only task");
        DeleteFileW(path.c_str());
    }
}

TEST_F(MainWindowTest, TwoArgumentsOpenNothingAndSayNothing) {
    OpenMainWindow(ToolKind::Stock);
    MessageBoxCatcher catcher;
    // Neither file exists, so an attempt to load either one would show the warning; no box means
    // that none was tried.
    OpenCommandLineFile(Shown(), L"ambrel.exe Z:\\a.tsv Z:\\b.tsv");
    EXPECT_TRUE(catcher.boxes().empty());
    EXPECT_TRUE(ShownSession().sample());
}

}  // namespace
