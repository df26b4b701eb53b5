// The whole cycle of a user's session in the real window: open a data file,
// edit a row, save and export. Only the chosen files may appear on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "dialog_steps.h"
#include "document/writers.h"
#include "main_window_fixture.h"
#include "text/tool_profiles.h"

namespace fs = std::filesystem;
using namespace ui_test;

namespace {

// Every file and folder below root, with its size and time, so that a new,
// grown or rewritten file is seen as well as a new name. Links (under Wine the
// profile's links into the Unix home) are listed but not followed.
std::set<std::string> treeOf(const fs::path& root) {
    std::set<std::string> entries;
    if (!fs::exists(root)) return entries;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        if (GetFileAttributesW(it->path().c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) {
            it.disable_recursion_pending();
        }
        std::string line = it->path().string();
        if (it->is_regular_file()) {
            line += " " + std::to_string(it->file_size()) + " " +
                    std::to_string(it->last_write_time().time_since_epoch().count());
        }
        entries.insert(line);
    }
    return entries;
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Answers the file dialog with that caption by typing the path into its
// file-name box.
void ChooseInFileDialog(int command, const std::u16string& caption, const fs::path& path) {
    constexpr int FileNameBox = 1148;
    ModalDriver driver([&] {
        HWND dialog = FindDialog(caption);
        static int n = 0;
        if (++n % 25 == 1) {
            EnumThreadWindows(
                GetCurrentThreadId(),
                [](HWND w, LPARAM) -> BOOL {
                    wchar_t t[200] = {}, c[100] = {};
                    GetWindowTextW(w, t, 200);
                    GetClassNameW(w, c, 100);
                    return TRUE;
                },
                0);
        }
        if (!dialog) return false;
        SetItemText(dialog, FileNameBox, path.u16string());
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        return true;
    });
    SendCommand(command);
    PumpMessages();
    ASSERT_TRUE(driver.finished()) << "no dialog " << fs::path(caption).string();
}

class StrayFilesTest : public MainWindowTest {
  protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("ambrel-session-" + std::to_string(GetCurrentProcessId()));
        fs::remove_all(folder);
        fs::create_directory(folder);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        fs::remove_all(folder);
    }
    fs::path folder;
};

}  // namespace

TEST_F(StrayFilesTest, OpenEditSaveAndExportWriteOnlyTheChosenFiles) {
    const fs::path input = folder / "stock.tsv";
    const fs::path saved = folder / "stock-edited.tsv";
    const fs::path exported = folder / "stock-report.csv";
    const std::string original = profileFor(ToolKind::Stock, Language::English).sampleTsv;
    std::ofstream(input, std::ios::binary) << original;

    OpenMainWindow(ToolKind::Stock, Language::English);
    // Also watched: where settings, caches and recent lists would go, and the
    // working folder (logs); the test runs in an empty one of its own.
    const fs::path roaming = _wgetenv(L"APPDATA");
    const fs::path local = _wgetenv(L"LOCALAPPDATA");
    const fs::path working = fs::current_path();
    const std::set<std::string> roamingBefore = treeOf(roaming);
    const std::set<std::string> localBefore = treeOf(local);
    const std::set<std::string> workingBefore = treeOf(working);
    MessageBoxCatcher boxes;

    ChooseInFileDialog(CommandOpen, Text(TextId::Open), input);
    ASSERT_EQ(ShownSession().path(), input.u16string());

    ModalDriver editor([&] {
        HWND dialog = FindDialog(Joined(u"Edit", u"Product"));
        if (!dialog) return false;
        SetItemText(dialog, 301, u"6");
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        return true;
    });
    SendCommand(CommandEditRow);
    PumpMessages();
    ASSERT_TRUE(editor.finished());
    ASSERT_EQ(ShownSession().document().primary[0][1], "6");

    ChooseInFileDialog(CommandSave, Text(TextId::Save), saved);
    ChooseInFileDialog(CommandExport, Text(TextId::Export), exported);
    EXPECT_TRUE(boxes.boxes().empty()) << fs::path(boxes.boxes().front().text).string();

    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<fs::path>{"stock.tsv", "stock-edited.tsv", "stock-report.csv"}));
    EXPECT_EQ(contentOf(input), original);
    EXPECT_EQ(contentOf(saved),
              TsvWriter::write(ShownSession().rules(), ShownSession().document()));
    EXPECT_EQ(contentOf(exported),
              CsvWriter::write(ShownSession().profile(), ShownSession().report()));
    EXPECT_EQ(treeOf(roaming), roamingBefore);
    EXPECT_EQ(treeOf(local), localBefore);
    EXPECT_EQ(treeOf(working), workingBefore);
}
