/*
 * Drives the open, save, export, import and drop commands of the real main window and checks the
 * document, the status line, the title and the files on disk. A test opens the window for one tool
 * and language, reads its state through ShownSession, and answers the common file dialogs with
 * WithDialog and the message boxes with a MessageBoxCatcher. Because those windows are modal,
 * whatever answers them has to be in place before the command is sent. The fixture gives each test
 * its own folder, so typed paths never meet files of another run. Expected contents mostly come
 * from the program's own writers and TSV reader.
 */
#include "ui/file_commands.h"

#include <gtest/gtest.h>
// commdlg.h, shlobj.h (the dropped-file list) and windowsx.h need the types
// of windows.h before them.
// clang-format off
#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>
#include <windowsx.h>
// clang-format on

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "codec/text_encoding.h"
#include "dialog_steps.h"
#include "document/file_store.h"
#include "document/html_writer.h"
#include "document/tsv_reader.h"
#include "document/writers.h"
#include "model/document.h"
#include "tests/xlsx_builder.h"
#include "text/text_table.h"
#include "ui/dpi.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

using namespace ui_test;
using namespace std::string_literals;

namespace {

// The file-name box and the file-type box of the common file dialog.
constexpr int FileNameBox = 1148;
constexpr int FileTypeBox = 1136;

// The end of the window title. Tests put the joined tool and file names before it, and "* " in
// front of those when the document has unsaved changes.
const std::u16string Suffix = u"   \u2014   Амбрел-1";

// Types the path into the file dialog's name box and presses OK.
void ChooseFile(HWND dialog, const std::u16string& path) {
    // The name has to be in the box before OK, since the dialog takes the path from there. A full
    // path also makes the dialog's current folder irrelevant.
    SetItemText(dialog, FileNameBox, path);
    SendMessageW(dialog, WM_COMMAND, IDOK, 0);
}

// What the dialog offered before the test typed over it. If the callback never runs, both strings
// stay empty and shown holds whatever WithDialog returned.
struct SaveDialog {
    bool shown = false;
    std::u16string suggestedName, type;
};

// Sends the save or export command, notes what its dialog suggests, and saves
// under the path.
SaveDialog SaveThroughDialog(int command, const std::u16string& caption,
                             const std::u16string& path) {
    SaveDialog seen;
    // The callback fills seen by reference while the command is still running inside its modal
    // dialog.
    seen.shown = WithDialog(command, caption, [&](HWND dialog) {
        // Both texts are read before ChooseFile, which overwrites the suggested name and closes
        // the dialog.
        seen.suggestedName = ItemText(dialog, FileNameBox);
        seen.type = ItemText(dialog, FileTypeBox);
        ChooseFile(dialog, path);
    });
    return seen;
}

// A fresh folder for the files one test writes, removed with them afterwards.
class FileCommands : public testing::Test {
  protected:
    // Builds a folder name from the process number, the tick count and an attempt number, and
    // tries further attempts until the folder is newly created.
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        // Test processes run side by side; a folder left by a killed one is skipped.
        for (unsigned attempt = 0;; ++attempt) {
            // The name is built anew from the temp path on each attempt, so a failed attempt
            // leaves nothing behind in it. The cast works because wchar_t is 16 bits wide on
            // Windows.
            folder_ = reinterpret_cast<const char16_t*>(temp);
            // Process 1234 at tick 56789 tries ambrel-files-1234-56789-0 first, then the same name
            // ending in -1. GetTempPathW already ends its path with a backslash, so none is added.
            folder_ += u"ambrel-files-" + Number(GetCurrentProcessId()) + u"-" +
                       Number(static_cast<unsigned>(GetTickCount64())) + u"-" + Number(attempt);
            if (CreateDirectoryW(Wide(folder_), nullptr)) break;
            // Only a name already taken leads to another attempt. With any other error, such as a
            // temp folder that cannot be written, the assertion leaves SetUp, so the loop cannot
            // run forever.
            ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
        }
    }
    // Deletes the files one by one and then the folder. It does not go into subfolders, so a test
    // should write its files directly in the folder and close its handles to them before it ends.
    void TearDown() override {
        WIN32_FIND_DATAW found{};
        const std::u16string pattern = folder_ + u"\\*";
        HANDLE search = FindFirstFileW(Wide(pattern), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                // The search also returns "." and "..". Deleting those simply fails, and the
                // result is ignored.
                DeleteFileW(Wide(In(reinterpret_cast<const char16_t*>(found.cFileName))));
            } while (FindNextFileW(search, &found));
            // The search handle is closed first, because an open one would keep the folder from
            // being removed.
            FindClose(search);
        }
        // RemoveDirectoryW removes only an empty folder, so this has to follow the deletions.
        RemoveDirectoryW(Wide(folder_));
    }
    // Only forms the path: nothing is created, so it also serves for files that are expected not
    // to exist.
    std::u16string In(const std::u16string& name) const { return folder_ + u"\\" + name; }
    // True for a folder as well as a file, and the file system ignores letter case. Tests that
    // care about the case compare the session's path instead.
    static bool Exists(const std::u16string& path) {
        return GetFileAttributesW(Wide(path)) != INVALID_FILE_ATTRIBUTES;
    }
    // Widens each character by a plain cast, which is enough because to_string of an unsigned
    // value gives only ASCII digits.
    static std::u16string Number(unsigned value) {
        std::u16string text;
        for (const char c : std::to_string(value)) text += static_cast<char16_t>(c);
        return text;
    }

  private:
    // Kept without a trailing backslash; In adds the one between folder and name.
    std::u16string folder_;
};

TEST_F(FileCommands, SaveOfTheSampleSuggestsTheToolNameAndNamesTheFile) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    // The typed path ends in the same name the dialog suggests, so the suggestion is checked from
    // what was read before typing.
    const SaveDialog dialog = SaveThroughDialog(CommandSave, u"Save TSV", In(u"stock.tsv"));
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.suggestedName, u"stock.tsv");
    EXPECT_EQ(dialog.type, u"TSV data (*.tsv)");
    // Saving ties the session to the file: it gets the path, is no longer changed and no longer
    // counts as the sample. The title and status then show the name without its folder.
    EXPECT_EQ(ShownSession().path(), In(u"stock.tsv"));
    EXPECT_FALSE(ShownSession().dirty());
    EXPECT_FALSE(ShownSession().sample());
    EXPECT_EQ(ShownSession().status(), Joined(u"File saved", u"stock.tsv"));
    EXPECT_EQ(WindowText(MainHandle()), Joined(u"Inventory and purchasing", u"stock.tsv") + Suffix);
    // The bytes on disk are compared with a fresh run of the writer over the document, so this
    // checks that the file is complete, not how the format looks.
    EXPECT_EQ(FileStore::readAll(In(u"stock.tsv")),
              TsvWriter::write(ShownSession().rules(), ShownSession().document()));
}

// One name typed into the save dialog and the name it is expected to be saved under. The first
// field becomes part of the test's name, so it may hold only letters, digits and underscores.
struct TypedName {
    const char* name;
    std::u16string typed;
    std::u16string saved;  // empty: refused
};

// Takes the folder from FileCommands, which is already a test fixture, so only the parameter
// interface is added to it.
class SaveExtension : public FileCommands, public testing::WithParamInterface<TypedName> {};

TEST_P(SaveExtension, OnlyTsvNamesAreSaved) {
    const TypedName& typed = GetParam();
    OpenMainWindow(ToolKind::Stock, Language::English);
    // Title and status are noted before the command, so that a refused save can be shown to have
    // left both as they were.
    const std::u16string title = WindowText(MainHandle());
    const std::u16string status = ShownSession().status();
    // The IDOK answer is for the refusal message. With an accepted name the list of caught boxes
    // must stay empty.
    MessageBoxCatcher boxes({IDOK});
    // The dialog itself appears in every case; a wrong extension is refused by a message box, not
    // by withholding the dialog.
    EXPECT_TRUE(SaveThroughDialog(CommandSave, u"Save TSV", In(typed.typed)).shown);
    if (typed.saved.empty()) {
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, Text(TextId::Write));
        // A refusal must come before anything is written, so not even an empty report.txt may be
        // left.
        EXPECT_FALSE(Exists(In(typed.typed)));
        EXPECT_TRUE(ShownSession().path().empty());
        EXPECT_TRUE(ShownSession().sample());
        EXPECT_EQ(ShownSession().status(), status);
        EXPECT_EQ(WindowText(MainHandle()), title);
    } else {
        EXPECT_TRUE(boxes.boxes().empty());
        // This comparison is exact, so it also shows that REPORT.TSV keeps its capitals and gets
        // no second extension, which Exists could not tell.
        EXPECT_EQ(ShownSession().path(), In(typed.saved));
        EXPECT_EQ(ShownSession().status(), Joined(u"File saved", typed.saved));
        EXPECT_TRUE(Exists(In(typed.saved)));
    }
}

// The three outcomes: report.txt is refused, report becomes report.tsv, and REPORT.TSV is taken as
// it stands because the extension is matched without regard to case.
INSTANTIATE_TEST_SUITE_P(Names, SaveExtension,
                         testing::Values(TypedName{"OtherExtension", u"report.txt", u""},
                                         TypedName{"NoExtension", u"report", u"report.tsv"},
                                         TypedName{"UpperCase", u"REPORT.TSV", u"REPORT.TSV"}),
                         [](const testing::TestParamInfo<TypedName>& info) {
                             return info.param.name;
                         });

TEST_F(FileCommands, SaveAfterOpenSuggestsTheOpenFileAndAsksBeforeReplacing) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    const std::u16string file = In(u"data.tsv");
    // The first line holds the safety days and each further line one row, which is why the
    // document's safetyDays is "5" below.
    FileStore::saveAtomically(file, "5\nPaper\t1\t2\t3\t4\t5\n");
    EXPECT_TRUE(WithDialog(CommandOpen, u"Open TSV", [&](HWND dialog) {
        // Open starts with an empty name box, unlike Save, which suggests a name.
        EXPECT_EQ(ItemText(dialog, FileNameBox), u"");
        ChooseFile(dialog, file);
    }));
    // An assertion, because the rest of the test is about saving over this very file and means
    // nothing if it was not opened.
    ASSERT_EQ(ShownSession().path(), file);
    EXPECT_EQ(ShownSession().status(), Joined(u"Data loaded", u"data.tsv"));
    EXPECT_EQ(ShownSession().document().safetyDays, "5");

    // The edit is made on a copy and handed over with commit, which marks the session as changed;
    // the title then gains its star.
    Document edited = ShownSession().document();
    edited.primary[0][0] = "Pens";
    ShownSession().commit(edited, 0);
    EXPECT_EQ(WindowText(MainHandle()),
              u"* " + Joined(u"Inventory and purchasing", u"data.tsv") + Suffix);

    // Set up only after the open, so the one box counted below can come only from the save. IDYES
    // lets the file be replaced.
    MessageBoxCatcher boxes({IDYES});
    std::u16string suggested;
    EXPECT_TRUE(WithDialog(CommandSave, u"Save TSV", [&](HWND dialog) {
        wchar_t path[MAX_PATH] = {};
        // Asks the dialog for the full path rather than the name box's text, so the folder of the
        // open file is checked too.
        SendMessageW(dialog, CDM_GETFILEPATH, MAX_PATH, reinterpret_cast<LPARAM>(path));
        suggested = reinterpret_cast<const char16_t*>(path);
        // OK is pressed with nothing typed: the suggestion alone has to lead back to the open
        // file.
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    }));
    EXPECT_EQ(suggested, file);
    ASSERT_EQ(boxes.boxes().size(), 1u);  // the question about replacing data.tsv
    EXPECT_EQ(boxes.boxes()[0].buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_FALSE(ShownSession().dirty());
    EXPECT_EQ(WindowText(MainHandle()), Joined(u"Inventory and purchasing", u"data.tsv") + Suffix);
    // Compared with the copy made before saving, which shows that the edit reached the disk and
    // not just that file and session agree.
    EXPECT_EQ(FileStore::readAll(file), TsvWriter::write(ShownSession().rules(), edited));
}

TEST_F(FileCommands, ExportSuggestsTheReportNameAndLeavesTheTitle) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    const std::u16string title = WindowText(MainHandle());
    const SaveDialog dialog =
        SaveThroughDialog(CommandExport, u"Export CSV", In(u"payments-report.csv"));
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.suggestedName, u"payments-report.csv");
    EXPECT_EQ(dialog.type, u"CSV report (*.csv)");
    // An export is a report, not the document's file: the title, the empty path and the sample
    // mark all stay, and only the status tells of it.
    EXPECT_EQ(WindowText(MainHandle()), title);
    EXPECT_EQ(ShownSession().status(), Joined(u"File saved", u"payments-report.csv"));
    EXPECT_TRUE(ShownSession().path().empty());
    EXPECT_TRUE(ShownSession().sample());
    EXPECT_EQ(FileStore::readAll(In(u"payments-report.csv")),
              CsvWriter::write(ShownSession().profile(), ShownSession().report()));
}

// One export: the type selected, the name typed and the name expected on disk. The same case is
// run in each language by the test itself.
struct ExportCase {
    const char* name;
    bool asPage;  // the page's type selected in the dialog
    std::u16string typed;
    std::u16string written;  // empty: refused with the "write" message
};

// GoogleTest finds this by the argument's type and uses it to show the parameter. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const ExportCase& c, std::ostream* out) { *out << c.name; }

// Joins the folder of FileCommands with the parameter, in the same way as SaveExtension.
class ExportTypes : public FileCommands, public testing::WithParamInterface<ExportCase> {};

// The page is the command line's page with one line more, saying when it was made.
TEST_P(ExportTypes, TheSelectedTypeDecidesWhatIsWritten) {
    const ExportCase& c = GetParam();
    for (Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        OpenMainWindow(ToolKind::Plan, language);
        // Made anew in each pass, so the number of boxes counts for one language only.
        MessageBoxCatcher boxes({IDOK});
        std::vector<std::u16string> types;
        const bool shown = WithDialog(CommandExport, Text(TextId::Export), [&](HWND dialog) {
            HWND typeBox = GetDlgItem(dialog, FileTypeBox);
            // All entries are read before any is picked, so that their order is checked as well;
            // the pick below relies on the page's type being entry 1.
            for (int i = 0; i < ComboBox_GetCount(typeBox); ++i) {
                wchar_t type[128] = {};
                ComboBox_GetLBText(typeBox, i, type);
                types.emplace_back(reinterpret_cast<const char16_t*>(type));
            }
            if (c.asPage) {
                // As a pick in the box notifies: the selection, then its end.
                ComboBox_SetCurSel(typeBox, 1);
                // Setting the selection from code sends the parent no notification. The dialog has
                // to be told by hand, or it would go on as if the first type were still selected.
                for (WORD notification : {CBN_SELCHANGE, CBN_SELENDOK}) {
                    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(FileTypeBox, notification),
                                 reinterpret_cast<LPARAM>(typeBox));
                }
            }
            ChooseFile(dialog, In(c.typed));
        });
        ASSERT_TRUE(shown);
        EXPECT_EQ(types, (std::vector<std::u16string>{Text(TextId::CsvType) + u" (*.csv)",
                                                      Text(TextId::HtmlType) + u" (*.html)"}));
        // A typed extension that belongs to the other type is refused: plan-report.csv with the
        // page selected gives the "write" message and no file.
        if (c.written.empty()) {
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text, Text(TextId::Write));
            EXPECT_FALSE(Exists(In(c.typed)));
            continue;
        }
        EXPECT_TRUE(boxes.boxes().empty());
        const std::string written = FileStore::readAll(In(c.written));
        // The next language writes the same name. A file left here would bring up the question
        // about replacing it and upset the count of boxes.
        DeleteFileW(Wide(In(c.written)));
        if (!c.asPage) {
            EXPECT_EQ(written, CsvWriter::write(ShownSession().profile(), ShownSession().report()));
            continue;
        }
        // "Made 2026-12-20 17:05" in English, "20.12.2026 17:05" in the others.
        const std::string page =
            HtmlWriter::write(ShownSession().rules(), language, ShownSession().document(),
                              ShownSession().report(), DocumentName(ShownSession()));
        const std::string end = "</body>\n</html>\n";
        // Searched from the end, since the line with the time is expected directly before the
        // closing tags.
        const std::size_t line = written.rfind("<p class=\"made\">");
        ASSERT_NE(line, std::string::npos);
        // Everything before that line, with the closing tags put back, must equal the page
        // HtmlWriter gives. The time itself changes from run to run, so it is checked separately
        // below.
        EXPECT_EQ(written.substr(0, line) + end, page);
        const std::u16string made = utf8ToUtf16(written.substr(line));
        // Only the first five characters of the message are looked for, "Made " in English, so
        // that the place for the time does not enter the comparison.
        const std::u16string words = text(language, TextId::MadeAt).substr(0, 5);
        EXPECT_NE(made.find(words), std::u16string::npos) << written.substr(line);
        // Counts digits so that one check fits both date orders: 2026-12-20 17:05 and 20.12.2026
        // 17:05 each have eight for the date and four for the time. The tags after the line hold
        // none.
        const std::size_t digits = std::count_if(
            made.begin(), made.end(), [](char16_t ch) { return ch >= u'0' && ch <= u'9'; });
        EXPECT_EQ(digits, 12u) << written.substr(line);
    }
}

// A bare name gets the extension of the selected type, so plan-report becomes .csv or .html. An
// extension already typed must match that type, and print.HTML shows that its letter case does not
// matter and is kept.
INSTANTIATE_TEST_SUITE_P(
    Names, ExportTypes,
    testing::Values(ExportCase{"BareNameAsCsv", false, u"plan-report", u"plan-report.csv"},
                    ExportCase{"BareNameAsPage", true, u"plan-report", u"plan-report.html"},
                    ExportCase{"PageNameAsPage", true, u"print.HTML", u"print.HTML"},
                    ExportCase{"CsvNameAsPage", true, u"plan-report.csv", u""},
                    ExportCase{"PageNameAsCsv", false, u"plan-report.html", u""}),
    [](const testing::TestParamInfo<ExportCase>& info) { return std::string(info.param.name); });

TEST_F(FileCommands, YesToTheUnsavedQuestionSavesThenGoesOn) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    // Committing the same content still counts as a change, which is what makes New ask its
    // question.
    ShownSession().commit(ShownSession().document(), 0);
    // Taken before the command, because New empties the document and there would be nothing left
    // to compare the file with.
    const std::string changed = TsvWriter::write(ShownSession().rules(), ShownSession().document());
    MessageBoxCatcher boxes({IDYES});
    // A single New command leads through two modal windows: the catcher answers Yes to the
    // question, then the save dialog opens and gets the path.
    EXPECT_TRUE(SaveThroughDialog(CommandNew, u"Save TSV", In(u"kept.tsv")).shown);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(FileStore::readAll(In(u"kept.tsv")), changed);
    // The new document is not tied to kept.tsv: the saved file belongs to the old contents, so the
    // path is empty again.
    EXPECT_TRUE(ShownSession().document().primary.empty());
    EXPECT_TRUE(ShownSession().path().empty());
    EXPECT_FALSE(ShownSession().dirty());
    EXPECT_EQ(ShownSession().status(), Text(TextId::Local));
}

TEST_F(FileCommands, CancelledDialogsChangeNothing) {
    const std::vector<std::pair<int, std::u16string>> dialogs = {
        {CommandOpen, u"Open TSV"}, {CommandSave, u"Save TSV"}, {CommandExport, u"Export CSV"}};
    for (const auto& [command, caption] : dialogs) {
        OpenMainWindow(ToolKind::Stock, Language::English);
        const Document before = ShownSession().document();
        const std::u16string title = WindowText(MainHandle()), status = ShownSession().status();
        MessageBoxCatcher boxes;
        // The callback chooses nothing, so the dialog has to end without a file. The return value
        // shows that it did appear; otherwise the checks below would pass for a command that does
        // nothing.
        EXPECT_TRUE(WithDialog(command, caption, [](HWND) {}));
        // Cancelling must not be mistaken for a failed read or write, which would bring up a
        // message.
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(ShownSession().document(), before);
        EXPECT_EQ(ShownSession().status(), status);
        EXPECT_EQ(WindowText(MainHandle()), title);
        EXPECT_TRUE(ShownSession().sample());
    }
}

// The file list that Explorer hands to a window a file is dropped on.
HDROP DropOf(const std::vector<std::u16string>& paths) {
    std::u16string list;
    // Each path is followed by a zero and the list by one more. The paths a and b give a, 0, b, 0,
    // 0: five units, or ten bytes after the header.
    for (const std::u16string& path : paths) list += path + u'\0';
    list += u'\0';
    const std::size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(char16_t);
    // GHND gives movable memory filled with zeros, so the header fields not set below, such as the
    // drop point, are zero.
    HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
    // The offset of the list from the start of the block; the list follows directly after the
    // header.
    files->pFiles = sizeof(DROPFILES);
    // Marks the list as UTF-16. Without it the list would be read as single-byte text and the
    // first path would end after one character.
    files->fWide = TRUE;
    std::copy(list.begin(), list.end(), reinterpret_cast<char16_t*>(files + 1));
    GlobalUnlock(memory);
    // Nothing is freed here: the handle goes with WM_DROPFILES to the window, and the receiver of
    // that message releases it with DragFinish.
    return static_cast<HDROP>(memory);
}

// Sends the drop as Explorer would and returns once the window has handled it, message boxes
// included. The pump then handles what was posted meanwhile, so callers can check the window at
// once.
void Drop(const std::vector<std::u16string>& paths) {
    SendMessageW(MainHandle(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(paths)), 0);
    PumpMessages();
}

// A semicolon sheet with a header row, a quoted cell that holds the separator, grouped and decimal
// figures and a row of empty cells. Read as stock it gives two rows, with 1 234 as 1234 and 2
// 400,00 as 2400; the header and the empty row are left out.
const std::string productsSheet =
    "Product;On hand;Daily use;Lead days;Units per pack;Unit cost\r\n"
    "\"Paper; A4\";1 234;8;4;5;2 400,00\r\n;;;;;\r\nPens;82;7;5;10;180\r\n";

TEST_F(FileCommands, OpenImportsASpreadsheetSheetAsANewChangedDocument) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    // A document with 7 safety days and another product: the import has to replace the rows but
    // keep the 7.
    ShownSession().load("7\nFolders\t14\t6\t3\t12\t350\n", {}, false);
    const std::u16string sheet = In(u"products.csv");
    FileStore::saveAtomically(sheet, productsSheet);
    std::vector<std::u16string> types;
    EXPECT_TRUE(WithDialog(CommandOpen, u"Open TSV", [&](HWND dialog) {
        const HWND box = GetDlgItem(dialog, FileTypeBox);
        for (int i = 0; i < ComboBox_GetCount(box); ++i) {
            wchar_t type[200] = {};
            ComboBox_GetLBText(box, i, type);
            types.push_back(reinterpret_cast<const char16_t*>(type));
        }
        ChooseFile(dialog, sheet);
    }));
    // The whole list is compared, in order. The stock tool offers three entries; the payments tool
    // has a further one for bank statements.
    EXPECT_EQ(types, (std::vector<std::u16string>{u"TSV data (*.tsv)",
                                                  u"Workbooks, spreadsheet CSV and text "
                                                  u"(*.csv;*.txt;*.xlsx;*.ods)",
                                                  u"All files (*.*)"}));
    // The sheet has no safety days: the current document's stay.
    EXPECT_EQ(ShownSession().document(),
              TsvReader::parse(ShownSession().rules(),
                               "7\nPaper; A4\t1234\t8\t4\t5\t2400\nPens\t82\t7\t5\t10\t180\n"));
    // Unlike an opened TSV file, an imported sheet does not become the document's file. The path
    // stays empty, so a later Save cannot write TSV data over the sheet.
    EXPECT_TRUE(ShownSession().path().empty());
    EXPECT_TRUE(ShownSession().dirty());
    EXPECT_FALSE(ShownSession().sample());
    EXPECT_EQ(ShownSession().status(),
              Joined(u"Data imported", u"products.csv") + detailSeparator +
                  u"the file gives no safety days, the current 7 are kept");
    // With no path there is no file name in the title; the name of the sheet appears in the status
    // only.
    EXPECT_EQ(WindowText(MainHandle()), u"* Inventory and purchasing" + Suffix);
    EXPECT_EQ(ListCell(InputList, 0, 0), u"Paper; A4");
    EXPECT_EQ(ListRowCount(ReportList), 2);
    // No file holds the imported rows yet: undoing back to them keeps them marked changed.
    ShownSession().commit(Document{ShownSession().document()}, 0);
    // The first undo takes back the commit just made. The second finds nothing, because the import
    // itself starts a new history.
    EXPECT_TRUE(ShownSession().undo());
    EXPECT_FALSE(ShownSession().undo());
    EXPECT_TRUE(ShownSession().dirty());
    EXPECT_EQ(WindowText(MainHandle()), u"* Inventory and purchasing" + Suffix);

    // Save TSV asks for a name, and suggests the sheet's own.
    const SaveDialog saved = SaveThroughDialog(CommandSave, u"Save TSV", In(u"stock.tsv"));
    // The suggestion is noted before the test types another name, so the file is saved as
    // stock.tsv although products.tsv was offered.
    EXPECT_EQ(saved.suggestedName, u"products.tsv");
    EXPECT_EQ(FileStore::readAll(In(u"stock.tsv")),
              TsvWriter::write(ShownSession().rules(), ShownSession().document()));
    EXPECT_FALSE(ShownSession().dirty());
}

TEST_F(FileCommands, OpenTakesAPaymentsWorkbookFromTheSheetsOfItsTables) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    const std::u16string book = In(u"payments.xlsx");
    // The Payments sheet comes first in the book, yet the expected document has its invoice and
    // payment in the right tables. The figure 499.99999999999994 is the kind of tail
    // floating-point sums leave, and it is read as 500.
    FileStore::saveAtomically(
        book,
        makeZip(xlsxBookParts({{"Payments", xlsxRow(1, {"s:P1", "s:INV-1", "n:500"})},
                               {"Invoices", xlsxRow(1, {"s:INV-1", "n:499.99999999999994"})}})));
    // Calls the opening function directly, without the dialog, since only the reading matters
    // here.
    openFile(Shown(), book);
    EXPECT_EQ(ShownSession().document(),
              TsvReader::parse(ShownSession().rules(), "I\tINV-1\t500\nP\tP1\tINV-1\t500\n"));
    EXPECT_TRUE(ShownSession().path().empty());
    EXPECT_TRUE(ShownSession().dirty());
    EXPECT_EQ(ShownSession().status(), Joined(u"Data imported", u"payments.xlsx"));
}

// A picture makes a workbook larger than a data file may be.
TEST_F(FileCommands, OpenTakesAWorkbookLargerThanADataFile) {
    OpenMainWindow(ToolKind::Plan, Language::English);
    const std::u16string book = In(u"pictured.xlsx");
    std::vector<ZipPart> parts = xlsxParts(xlsxRow(1, {"s:X", "s:Only task", "n:4"}));
    // The part is 3 × 1,048,576 = 3,145,728 bytes of one letter. Compressed, it would shrink to
    // almost nothing and the book would no longer be large.
    parts.push_back({"xl/media/image1.png", std::string(3u << 20, 'p'), false});  // stored
    FileStore::saveAtomically(book, makeZip(parts));
    openFile(Shown(), book);
    // The row in the book has three cells. The missing list of earlier tasks becomes "-", as the
    // TSV form writes it.
    EXPECT_EQ(ShownSession().document(),
              TsvReader::parse(ShownSession().rules(), "X\tOnly task\t4\t-\n"));
    EXPECT_EQ(ShownSession().status(), Joined(u"Data imported", u"pictured.xlsx"));
}

// After an import Save offers the sheet's name with the TSV extension, in
// every language; Export keeps the report's name.
TEST_F(FileCommands, SaveAfterAnImportSuggestsTheSheetsOwnName) {
    // Only the last extension is replaced, so остатки.2026.txt keeps its .2026, and a name with no
    // extension just gets .tsv.
    const std::pair<std::u16string, std::u16string> names[] = {
        {u"products.csv", u"products.tsv"},
        {u"остатки.2026.txt", u"остатки.2026.tsv"},
        {u"Қойма", u"Қойма.tsv"}};
    for (const Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        for (const auto& [sheetName, suggested] : names) {
            OpenMainWindow(ToolKind::Stock, language);
            const std::u16string sheet = In(sheetName);
            FileStore::saveAtomically(sheet, productsSheet);
            openFile(Shown(), sheet);
            // The session remembers the name without its folder. Asserted first, because the
            // suggestion checked below depends on it.
            ASSERT_EQ(ShownSession().importedFrom(), sheetName);
            std::u16string offered, exportOffered;
            // The callback only reads the name box and chooses nothing, so no file is written and
            // the document stays an unsaved import for the export that follows.
            EXPECT_TRUE(WithDialog(CommandSave, Text(TextId::Save),
                                   [&](HWND dialog) { offered = ItemText(dialog, FileNameBox); }));
            EXPECT_EQ(offered, suggested);
            EXPECT_TRUE(WithDialog(CommandExport, Text(TextId::Export), [&](HWND dialog) {
                exportOffered = ItemText(dialog, FileNameBox);
            }));
            EXPECT_EQ(exportOffered, u"stock-report.csv");
            DeleteFileW(Wide(sheet));
        }
    }
}

TEST_F(FileCommands, ADroppedFileOpensAfterTheUnsavedQuestionTheFirstOfSeveral) {
    OpenMainWindow(ToolKind::Plan, Language::English);
    const std::u16string tasks = In(u"tasks.txt"), data = In(u"plan.tsv");
    // UTF-16 text, low byte first, after its byte-order mark. The s suffix keeps the zero bytes,
    // where a plain C string would end at the first one. The literal is split because A would be
    // taken into the hex escape \xFE, and 2 into the octal escape \0.
    FileStore::saveAtomically(tasks,
                              "\xFF\xFE"
                              "A\0\t\0B\0r\0i\0e\0f\0\t\0"
                              "2\0\n\0"s);
    FileStore::saveAtomically(data, "K\tKickoff\t1\t-\n");
    // Of two dropped files only the first in the list is opened. The import leaves the document
    // changed, which the next drops need in order to be asked about it.
    Drop({tasks, data});
    EXPECT_EQ(ShownSession().document(),
              TsvReader::parse(ShownSession().rules(), "A\tBrief\t2\t-\n"));
    EXPECT_EQ(ShownSession().status(), Joined(u"Data imported", u"tasks.txt"));

    // Changed: the question comes first; Cancel keeps everything.
    MessageBoxCatcher cancel({IDCANCEL});
    Drop({data});
    ASSERT_EQ(cancel.boxes().size(), 1u);
    EXPECT_EQ(cancel.boxes()[0].text, Text(TextId::Unsaved));
    EXPECT_EQ(ShownSession().document(),
              TsvReader::parse(ShownSession().rules(), "A\tBrief\t2\t-\n"));

    // A TSV data file loads as with Open TSV.
    MessageBoxCatcher no({IDNO});
    // The new catcher has to answer here although the earlier one is still in scope. IDNO drops
    // the changes, and the file is then loaded.
    Drop({data});
    // The path is set and the document unchanged: the extension decides that this is a load and
    // not an import, even when the file is dropped.
    EXPECT_EQ(ShownSession().path(), data);
    EXPECT_EQ(ShownSession().status(), Joined(u"Data loaded", u"plan.tsv"));
    EXPECT_FALSE(ShownSession().dirty());
}

// A statement of the end-to-end cases, as the bank wrote it.
std::string StatementFile(const std::string& name) {
    // Opened in binary mode so that line ends and the bank's encoding arrive untouched. A file
    // that cannot be opened gives an empty string and no failure here; the checks of the calling
    // test show it.
    std::ifstream file(std::string(AMBREL_STATEMENTS) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Four invoices and one payment, P1, of 5000 on invoice 101. The statement tests count from this
// one payment: four added make five rows.
const char* const statementInvoices =
    "I\t101\t85000\nI\t102\t48000\nI\t103\t26000\nI\tINV-7\t12000\nP\tP1\t101\t5000\n";

TEST_F(FileCommands, ADroppedStatementAddsItsPaymentsAsOneStepWithoutTheUnsavedQuestion) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    Session& session = ShownSession();
    session.load(statementInvoices, {}, false);
    Document edited = session.document();
    // Turns the payment of 5000 into 6000. The changed figure must still be there after the
    // statement is added.
    edited.secondary[0][2] = "6000";
    session.commit(edited, 0);  // unsaved changes: a statement discards none of them
    const std::u16string statement = In(u"ru-1.03-windows.txt");
    FileStore::saveAtomically(statement, StatementFile("ru-1.03-windows.txt"));

    MessageBoxCatcher boxes;
    Drop({statement});
    EXPECT_TRUE(boxes.boxes().empty());
    // The existing payment stays first and the new ones follow. Only 245-260203-S50 names a loaded
    // invoice, 101; the other three are kept with their own number although no invoice has it.
    const Table added = {{"P1", "101", "6000"},
                         {"245-260203-S50", "101", "85000"},
                         {"1318-260204-6EX", "7712345678", "74000"},
                         {"9-260206-S50", "777", "15000"},
                         {"3005-260209-00U", "500100732259", "9000"}};
    EXPECT_EQ(session.document().secondary, added);
    EXPECT_EQ(session.document().primary, edited.primary);
    // Four payments added and one document passed over are told in the status alone; a box appears
    // only when there is more to explain, as when payments are already there.
    EXPECT_EQ(session.status(),
              Joined(Joined(u"Statement", u"ru-1.03-windows.txt"), u"Added: 4, passed over: 1"));
    EXPECT_TRUE(session.dirty());
    EXPECT_NE(WindowText(MainHandle()).find(u"*"), std::u16string::npos);

    // One step: Undo takes the whole statement back, Redo brings it again.
    SendCommand(CommandUndo);
    EXPECT_EQ(session.document(), edited);
    SendCommand(CommandRedo);
    EXPECT_EQ(session.document().secondary, added);

    // The same statement again adds nothing and says why.
    MessageBoxCatcher again;
    // The four payments are recognised as present, so the table keeps its five rows. With nothing
    // added the result is told in a box.
    Drop({statement});
    ASSERT_EQ(again.boxes().size(), 1u);
    EXPECT_EQ(again.boxes()[0].text,
              u"ru-1.03-windows.txt\nPayments added: 0\n4 payments were already in the "
              u"document\nDocuments passed over: 1");
    EXPECT_EQ(session.document().secondary, added);
}

// The width the status line's text takes in the window's status font.
int StatusTextWidth(const std::u16string& status) {
    const HWND window = MainHandle();
    HDC dc = GetDC(window);
    // A device context from GetDC starts with the system font, so the window's status font has to
    // be selected before measuring.
    HGDIOBJ previous = SelectObject(dc, Shown().smallFont);
    SIZE size{};
    GetTextExtentPoint32W(dc, Wide(status), static_cast<int>(status.size()), &size);
    // The earlier font goes back before the release, so the context is not returned with a font
    // the window owns still selected.
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return size.cx;
}

TEST_F(FileCommands, AStatementsLongNameIsShortenedInItsMiddleSoTheStatusShowsEveryCount) {
    const std::u16string name =
        u"Выписка по счёту KZ86125KZT5004100100 за период с 01.02.2026 по 28.02.2026.txt";
    const std::u16string statement = In(name);
    FileStore::saveAtomically(statement, StatementFile("ru-1.03-windows.txt"));
    // Two of the statement's four payments are in the document already.
    const std::string invoices = std::string(statementInvoices) +
                                 "P\t245-260203-S50\t101\t85000\nP\t9-260206-S50\t777\t15000\n";
    // The window as it opens on a wide screen, and at its smallest.
    const WindowPlacement opened = MainWindowPlacement(96, RECT{0, 0, 1920, 1040});
    for (Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        for (const int width : {opened.width, 910}) {
            OpenMainWindow(ToolKind::Payments, language);
            // SWP_NOSENDCHANGING keeps the size from being adjusted on its way, so the width asked
            // for stands even on a test machine with a small screen.
            SetWindowPos(MainHandle(), nullptr, 0, 0, width, opened.height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
            PumpMessages();
            Session& session = ShownSession();
            session.load(invoices, {}, false);
            MessageBoxCatcher boxes;
            Drop({statement});
            ASSERT_EQ(boxes.boxes().size(), 1u);  // which has the full sentences
            // One payment from the start, two put in beforehand and two added by the statement.
            EXPECT_EQ(session.document().secondary.size(), 5u);
            const auto count = [](TextId id, std::u16string_view figure) {
                std::u16string shown = Text(id);
                // Replaces the two characters of %1 with the figure. The text must contain %1, or
                // replace would throw for a position past the end.
                return shown.replace(shown.find(u"%1"), 2, figure);
            };
            // Joining with an empty text keeps the separator, so before and after hold exactly
            // what stands on either side of the file name in the status.
            const std::u16string before = Joined(Text(TextId::StatementStatus), u"");
            const std::u16string after =
                Joined(u"", count(TextId::StatementStatusAdded, u"2") + u", " +
                                count(TextId::StatementStatusAlreadyThere, u"2") + u", " +
                                count(TextId::StatementStatusPassedOver, u"1"));
            const std::u16string status = session.status();
            // Asserted, because the cut below is right only if both ends match. The first letters
            // and the extension of the name must survive the shortening.
            ASSERT_TRUE(status.starts_with(before + u"Вып") && status.ends_with(u".txt" + after))
                << testing::PrintToString(utf16ToUtf8(status));
            // What lies between the two known ends is the file name as shown.
            const std::u16string shown =
                status.substr(before.size(), status.size() - before.size() - after.size());
            EXPECT_NE(shown.find(u"\u2026"), std::u16string::npos);
            EXPECT_LT(shown.size(), name.size());
            // Drawn whole in the status box.
            const int statusBox = Shown().Scale(Shown().layoutWidth / 2 + 80);
            EXPECT_LE(StatusTextWidth(status), statusBox);
        }
    }
}

TEST_F(FileCommands, AStatementWithTiynAsksBeforeRoundingAndNoAddsNothing) {
    OpenMainWindow(ToolKind::Payments, Language::Russian);
    Session& session = ShownSession();
    session.load(statementInvoices, {}, false);
    const Document before = session.document();
    const std::u16string statement = In(u"kz-1.01-bank.txt");
    FileStore::saveAtomically(statement, StatementFile("kz-1.01-bank.txt"));
    // No leaves even the payments with whole amounts out: the document must be equal to the one
    // before the drop.
    MessageBoxCatcher no({IDNO});
    Drop({statement});
    ASSERT_EQ(no.boxes().size(), 1u);
    EXPECT_EQ(no.boxes()[0].text,
              u"Платежей с тиынами: 2. Округлить их до целых тенге? Сумма платежей изменится на "
              u"−0,02 ₸.");
    EXPECT_EQ(session.document(), before);
    MessageBoxCatcher yes({IDYES});
    // The same file again, as nothing from it was kept. The rounded amounts are 7746 and 42531,
    // together 50277, which is 0,02 less than the statement's own sum, as the question said.
    Drop({statement});
    ASSERT_EQ(session.document().secondary.size(), 3u);
    EXPECT_EQ(session.document().secondary[1], (Row{"5521-260211-0X9", "INV-7", "7746"}));
    EXPECT_EQ(session.document().secondary[2], (Row{"5522-260211-Y5V", "180340012345", "42531"}));
}

TEST_F(FileCommands, OpenInPaymentsOffersBankStatementsAndAddsTheOneChosen) {
    const std::u16string statement = In(u"ru-1.03-windows.txt");
    FileStore::saveAtomically(statement, StatementFile("ru-1.03-windows.txt"));
    for (Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        OpenMainWindow(ToolKind::Payments, language);
        Session& session = ShownSession();
        session.load(statementInvoices, {}, false);
        std::vector<std::u16string> types;
        EXPECT_TRUE(WithDialog(CommandOpen, Text(TextId::Open), [&](HWND dialog) {
            const HWND box = GetDlgItem(dialog, FileTypeBox);
            for (int i = 0; i < ComboBox_GetCount(box); ++i) {
                wchar_t type[200] = {};
                ComboBox_GetLBText(box, i, type);
                types.push_back(reinterpret_cast<const char16_t*>(type));
            }
            // Entry 2 is the statement type, as the list checked below confirms. The two
            // notifications are needed here for the same reason as in the export test.
            ComboBox_SetCurSel(box, 2);
            for (WORD notification : {CBN_SELCHANGE, CBN_SELENDOK}) {
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(FileTypeBox, notification),
                             reinterpret_cast<LPARAM>(box));
            }
            ChooseFile(dialog, statement);
        }));
        EXPECT_EQ(types, (std::vector<std::u16string>{
                             Text(TextId::DataType) + u" (*.tsv)",
                             Text(TextId::SpreadsheetType) + u" (*.csv;*.txt;*.xlsx;*.ods)",
                             Text(TextId::StatementType) + u" (*.txt)",
                             Text(TextId::AllFilesType) + u" (*.*)"}));
        // The one loaded payment and the four of the statement. Each language starts from a fresh
        // load, so nothing is counted as already there.
        EXPECT_EQ(session.document().secondary.size(), 5u);
        // Only the beginning is compared; the counts that follow are checked in other tests.
        EXPECT_TRUE(session.status().starts_with(
            Joined(Text(TextId::StatementStatus), u"ru-1.03-windows.txt")))
            << testing::PrintToString(utf16ToUtf8(session.status()));
        EXPECT_TRUE(session.dirty());
    }
}

TEST_F(FileCommands, AStatementNeedsTheInvoicesAndBelongsInPayments) {
    const std::u16string statement = In(u"ru-1.03-dos.txt");
    FileStore::saveAtomically(statement, StatementFile("ru-1.03-dos.txt"));
    // The message expected for each tool. Only the refusal in the payments tool begins with the
    // file's name, hence the prefix.
    struct Case {
        ToolKind tool;
        TextId message;
        std::u16string prefix;
    };
    for (const Case& c :
         {Case{ToolKind::Payments, TextId::StatementNoInvoices, u"ru-1.03-dos.txt\n"},
          Case{ToolKind::Stock, TextId::StatementElsewhere, u""},
          Case{ToolKind::Plan, TextId::StatementElsewhere, u""}}) {
        // The window shows just its sample, which in the payments tool is not enough to add a
        // statement to. The sample must also stay marked as one after the refusal.
        OpenMainWindow(c.tool, Language::Kazakh);  // with its sample
        const Document before = ShownSession().document();
        MessageBoxCatcher boxes;
        Drop({statement});
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, c.prefix + Text(c.message));
        EXPECT_EQ(ShownSession().document(), before);
        EXPECT_TRUE(ShownSession().sample());
    }
}

TEST_F(FileCommands, ASheetThatNeitherReadsShowsTheImportMessageAndChangesNothing) {
    OpenMainWindow(ToolKind::Stock, Language::Russian);
    const std::u16string sheet = In(u"склад.csv");
    // The fault is 12,5 in the second column of the third line: a single digit after the comma can
    // only be a fraction, so no question is asked. The safety days and the header count as rows,
    // which gives row 3 and column B in the message.
    FileStore::saveAtomically(sheet, "3\nТовар;Остаток\nБумага;12,5;8;4;5;2400\n");
    const Document before = ShownSession().document();
    const std::u16string title = WindowText(MainHandle()), status = ShownSession().status();
    MessageBoxCatcher boxes;
    Drop({sheet});
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              u"склад.csv, строка 3, столбец B «Остаток, шт.»\nВведите целое число без знака и "
              u"дробной части, например 1 234 или 1 234,00.");
    EXPECT_EQ(ShownSession().document(), before);
    EXPECT_EQ(ShownSession().status(), status);
    EXPECT_EQ(WindowText(MainHandle()), title);
    EXPECT_TRUE(ShownSession().sample());
}

// A rule only the whole table shows names the sheet's row and column too.
TEST_F(FileCommands, ACycleInASheetNamesTheRowOfItsTask) {
    OpenMainWindow(ToolKind::Plan, Language::Kazakh);
    const std::u16string sheet = In(u"жоспар.csv");
    // B waits for C and C for B. With the title and the header as rows 1 and 2, task B stands in
    // row 4, its earlier tasks are in column D, and the message ends with its code.
    FileStore::saveAtomically(sheet,
                              "Жоспар\nКод;Тапсырма;Күн саны;Алдыңғы тапсырмалар\nA;Бриф;2;\n"
                              "B;Дизайн;4;C\nC;Мәтіндер;3;B\n");
    const Document before = ShownSession().document();
    MessageBoxCatcher boxes;
    Drop({sheet});
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, u"жоспар.csv, 4-жол, D «Алдыңғы тапсырмалар» бағаны\n" +
                                         text(Language::Kazakh, TextId::Cycle) + u"\nB");
    EXPECT_EQ(ShownSession().document(), before);
}

// A sheet that cannot be read is told why under its name; a .tsv keeps the
// one "read" text.
TEST_F(FileCommands, AFileThatCannotBeReadSaysWhy) {
    OpenMainWindow(ToolKind::Stock, Language::Russian);
    const std::u16string empty = In(u"пустой.csv"), held = In(u"занят.csv"),
                         emptyData = In(u"stock.tsv"), heldData = In(u"занят.tsv");
    // Both kinds of fault are made for a .csv and for a .tsv, so that the two ways of reporting
    // are compared on the same contents.
    for (const std::u16string& path : {empty, emptyData}) FileStore::saveAtomically(path, "");
    for (const std::u16string& path : {held, heldData}) FileStore::saveAtomically(path, "1\n");
    const struct {
        std::u16string path, message;
    } cases[] = {
        {empty, u"пустой.csv\n" + Text(TextId::FileEmpty)},
        {held, u"занят.csv\n" + Text(TextId::FileLocked)},
        {emptyData, Text(TextId::Read)},
        {heldData, Text(TextId::Read)},
    };
    // Another program holds the two files open for writing.
    std::vector<HANDLE> handles;
    for (const std::u16string& path : {held, heldData}) {
        // This handle itself allows others to read and write. Reading still fails, because Windows
        // refuses a reader that does not agree to share the file with an existing writer.
        handles.push_back(CreateFileW(Wide(path), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_NE(handles.back(), INVALID_HANDLE_VALUE);
    }
    const Document before = ShownSession().document();
    for (const auto& c : cases) {
        SCOPED_TRACE(utf16ToUtf8(c.path));
        MessageBoxCatcher boxes;
        Drop({c.path});
        // Exactly one box: a .tsv that cannot be read is not tried again as a sheet, which would
        // bring a second message.
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, c.message);
        EXPECT_EQ(ShownSession().document(), before);
    }
    // Closed before the test ends, because TearDown could not delete files that are still held
    // open without delete sharing.
    for (const HANDLE handle : handles) CloseHandle(handle);
}

// A .tsv is read by the TSV reader alone: one it refuses keeps its message.
TEST_F(FileCommands, ATsvTheReaderRefusesIsNotImported) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    const std::u16string data = In(u"stock.tsv");
    // The refused value is 1000000 in the On hand column. As plain text the row would also look
    // like a sheet, so the test shows that no import is tried after the refusal.
    FileStore::saveAtomically(data, "3\nPens\t1000000\t1\t3\t12\t150\n");
    const Document before = ShownSession().document();
    MessageBoxCatcher boxes;
    Drop({data});
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // Only the start is compared: the message has to begin with the column at fault.
    EXPECT_EQ(boxes.boxes()[0].text.substr(0, 7), u"On hand");
    EXPECT_EQ(ShownSession().document(), before);
}

// The question expected in one language: its full text and the labels of the two readings, first
// the comma as grouping, then as decimal mark.
struct MarkQuestion {
    Language language;
    std::u16string text;
    std::vector<std::u16string> labels;  // of Yes and No; Cancel is the system's own
};

// A sheet whose numbers leave the decimal mark open: the one question names
// the cell, its buttons its two readings; Cancel changes nothing.
TEST_F(FileCommands, AnAmbiguousNumberIsAskedOnceByItsTwoReadings) {
    const MarkQuestion questions[] = {
        {Language::Russian,
         u"склад.csv, строка 2, столбец B «Остаток, шт.»\nЧисло «2,000» можно прочитать двумя "
         u"способами. Как его читать? Так же будут прочитаны все такие числа.",
         {u"2 000", u"2"}},
        {Language::Kazakh,
         u"склад.csv, 2-жол, B «Қалдық, дана» бағаны\n«2,000» санын екі түрлі оқуға болады. Оны "
         u"қалай оқу керек? Осындай сандардың бәрі солай оқылады.",
         {u"2 000", u"2"}},
        {Language::English,
         u"склад.csv, row 2, column B “On hand”\nThe number “2,000” can be read two ways. How "
         u"is it meant? Every such number is read the same way.",
         {u"2 000", u"2"}},
    };
    const std::u16string sheet = In(u"склад.csv");
    // Two cells are open: 2,000 may be 2000 or 2, and 1,500 may be 1500 or 1,5. The question names
    // the first, in row 2 because the safety days take row 1.
    FileStore::saveAtomically(sheet, "3\nPens;2,000;1,500;3;12;1\n");
    for (const MarkQuestion& question : questions) {
        OpenMainWindow(ToolKind::Stock, question.language);
        const Document before = ShownSession().document();
        MessageBoxCatcher cancel({IDCANCEL});
        Drop({sheet});
        ASSERT_EQ(cancel.boxes().size(), 1u);
        EXPECT_EQ(cancel.boxes()[0].text, question.text);
        EXPECT_EQ(cancel.boxes()[0].buttons, (std::vector<int>{IDCANCEL, IDYES, IDNO}));
        // The labels stand in the order of the buttons, with Cancel first, so skipping one leaves
        // those of Yes and No.
        EXPECT_EQ(std::vector(cancel.boxes()[0].labels.begin() + 1, cancel.boxes()[0].labels.end()),
                  question.labels);
        // Cancel is the default, so pressing Enter without reading cannot settle how the figures
        // are read.
        EXPECT_EQ(cancel.boxes()[0].defaultButton, IDCANCEL);
        EXPECT_EQ(ShownSession().document(), before);
    }
    // Both cells are read with the chosen mark.
    MessageBoxCatcher grouping({IDYES});
    // Dropped on the window left from the last pass of the loop, which is still unchanged after
    // the cancel. Yes takes the comma as grouping, so 2,000 and 1,500 become 2000 and 1500 after a
    // single question.
    Drop({sheet});
    EXPECT_EQ(ShownSession().document(),
              TsvReader::parse(ShownSession().rules(), "3\nPens\t2000\t1500\t3\t12\t1\n"));
    EXPECT_EQ(grouping.boxes().size(), 1u);
}

TEST_F(FileCommands, AnEmptyTableIsNeitherSavedNorExported) {
    OpenMainWindow(ToolKind::Stock, Language::English);
    // Leaves the stock table without rows, the state in which both commands must be off.
    SendCommand(CommandNew);
    EXPECT_FALSE(ControlEnabled(CommandSave));
    EXPECT_FALSE(ControlEnabled(CommandExport));
    bool dialogShown = false;
    // Has to exist before the commands are sent. Should a dialog open after all, the driver notes
    // it and cancels it, so the test fails instead of waiting in a modal loop.
    ModalDriver driver([&] {
        for (const char16_t* caption : {u"Save TSV", u"Export CSV"}) {
            if (HWND dialog = FindDialog(caption)) {
                dialogShown = true;
                SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            }
        }
        return false;
    });
    MessageBoxCatcher boxes;
    // A command message can reach the window although its button is disabled, for instance from a
    // shortcut, so the handler has to refuse by itself.
    SendCommand(CommandSave);
    SendCommand(CommandExport);
    // Called directly with both values of its flag, the function reports that nothing was written,
    // and again without a dialog or a message.
    EXPECT_FALSE(saveOrExport(Shown(), false));
    EXPECT_FALSE(saveOrExport(Shown(), true));
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(ShownSession().status(), Text(TextId::Local));
}

}  // namespace
