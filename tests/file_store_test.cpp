/*
 * Runs the file store against real files in a temporary folder made for each test. The fixture
 * writes and reads files with plain streams, so what FileStore did is judged without its own help.
 * Reads are checked for size limits and for the two ways of telling a failure, one general text or
 * the cause. Saves are checked for the content, for the names left in the folder and for a target
 * that stays as it was after a refusal. Links, permissions and owners are tested outside Windows,
 * sharing modes and the read-only attribute on Windows.
 */
#include "document/file_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "codec/text_encoding.h"
#include "document/file_store_rules.h"
#include "document/imported_file.h"
#include "document/spreadsheet_import.h"
#include "tool_context.h"
#include "xlsx_builder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// File refusals say the same for every tool.
const ToolContext russian{ToolKind::Stock, Language::Russian};

// Each test works in a fresh folder of its own.
class FileStoreTest : public ::testing::Test {
  protected:
    // create_directory returns false when the folder already exists, so the loop draws another
    // number and a test does not start in a folder with old files.
    void SetUp() override {
        std::random_device random;
        do {
            folder = fs::temp_directory_path() / ("ambrel-store-" + std::to_string(random()));
        } while (!fs::create_directory(folder));
    }
    // The read-only folder test takes write permission away, and without it the entries could not
    // be deleted. This also runs after a failed ASSERT or a skip.
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    // The stream is a temporary, closed at the end of its statement, so the bytes are on file
    // before the path is returned. The name may include a subfolder, which must already exist.
    fs::path put(const char* name, const std::string& bytes) const {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A file that cannot be opened also gives an empty string, so an empty result does not prove
    // that the file exists.
    static std::string contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The order of a directory listing is unspecified, so a comparison with several names must
    // sort first. Subfolders are listed but not entered.
    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path folder;
};

// The largest data file in bytes, 2 * 1024 * 1024. A file of this size is still read; one byte
// more is refused.
constexpr std::size_t limit = 2'097'152;

}  // namespace

TEST_F(FileStoreTest, ReadsAFileOfExactlyTheLimit) {
    std::string bytes(limit, 'x');
    // Different bytes at the two ends show content that was shifted, which equal bytes throughout
    // would hide.
    bytes.front() = 'A';
    bytes.back() = 'Z';
    EXPECT_EQ(FileStore::readAll(put("full.tsv", bytes).u16string()), bytes);
}

TEST_F(FileStoreTest, RefusesEmptyOversizeAndMissingFiles) {
    // The last case is the folder itself: a path that exists but is no file. By default the four
    // causes share one text.
    const fs::path cases[] = {put("empty.tsv", ""), put("over.tsv", std::string(limit + 1, 'x')),
                              folder / "missing.tsv", folder};
    for (const fs::path& path : cases) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(russian.messageOf([&] { FileStore::readAll(path.u16string()); }),
                  russian.text(TextId::Read));
    }
}

// Any file but the tools' own TSV file is told what is wrong with it.
TEST_F(FileStoreTest, ReadTellsTheCauseWhenAsked) {
    // The same four situations, now told apart: a missing file and a folder still share one text,
    // while empty and oversize have their own.
    const struct {
        fs::path path;
        TextId told;
    } cases[] = {{put("empty.csv", ""), TextId::FileEmpty},
                 {put("over.csv", std::string(limit + 1, 'x')), TextId::FileTooLarge},
                 {folder / "missing.csv", TextId::FileUnreadable},
                 {folder, TextId::FileUnreadable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        EXPECT_EQ(russian.messageOf([&] {
            FileStore::readAll(c.path.u16string(), FileStore::ReadFailures::ByCause);
        }),
                  russian.text(c.told));
    }
}

TEST_F(FileStoreTest, ReadStartTakesTheFirstBytesOfAFileOfAnySize) {
    // The file has limit + 2 bytes, more than readAll accepts, so the size limit is shown not to
    // apply to readStart.
    const std::string bytes = "A" + std::string(limit, 'x') + "Z";
    const fs::path path = put("long.xlsx", bytes);
    EXPECT_EQ(FileStore::readStart(path.u16string(), 3), "Axx");
    // Asking for more bytes than there are returns the whole file and is no failure. An empty file
    // is still refused, as the next check shows.
    EXPECT_EQ(FileStore::readStart(path.u16string(), bytes.size() + 1), bytes);
    EXPECT_EQ(russian.messageOf([&] {
        FileStore::readStart(put("empty.xlsx", "").u16string(), 3,
                             FileStore::ReadFailures::ByCause);
    }),
              russian.text(TextId::FileEmpty));
}

// A workbook with a picture is larger than a data file may be; a sheet or
// statement of that size is not.
TEST_F(FileStoreTest, AnImportedWorkbookMayBeLargerThanADataFile) {
    const std::string picture(3u << 20, 'p');  // stored as it is
    const std::vector<ZipPart> sheet =
        xlsxParts(xlsxRow(1, {"n:3"}) +
                  xlsxRow(2, {"s:Product", "s:On hand", "s:Daily use", "s:Lead days",
                              "s:Units per pack", "s:Unit cost"}) +
                  xlsxRow(3, {"s:A4 paper", "n:26", "n:8", "n:4", "n:5", "n:12000"}));
    // The sheet parts are copied on each call, so the books do not share pictures. The index keeps
    // the part names distinct within one archive.
    const auto bookWith = [&](std::size_t pictures) {
        std::vector<ZipPart> parts = sheet;
        for (std::size_t i = 0; i < pictures; ++i) {
            parts.push_back({"xl/media/image" + std::to_string(i) + ".png", picture, false});
        }
        return makeZip(parts);
    };
    const ToolContext english{ToolKind::Stock, Language::English};
    const std::string book = bookWith(1);
    const fs::path large = put("pictured.xlsx", book);
    // One stored picture of 3 MiB already puts the book over the 2 MiB limit for data files, and
    // it must come back byte for byte.
    EXPECT_EQ(readImportedFile(large.u16string()), book);
    // The expected text goes from the number of row 1 straight to the product of row 3: the
    // headings of row 2 are matched but do not become data.
    EXPECT_EQ(importSpreadsheet(english.rules(), {u"pictured.xlsx", book}, {}),
              TsvReader::parse(english.rules(), "3\nA4 paper\t26\t8\t4\t5\t12000\n"));

    // The workbook reader's own limit, told in its words.
    const fs::path tooLarge = put("huge.xlsx", bookWith(6));
    // Six stored pictures take 18 MiB. The message puts the file's name on a line of its own
    // before the reason.
    EXPECT_EQ(english.messageOf([&] {
        importSpreadsheet(english.rules(), {u"huge.xlsx", readImportedFile(tooLarge.u16string())},
                          {});
    }),
              u"huge.xlsx\n" + english.text(TextId::WorkbookTooLarge));
    const fs::path sheetFile = put("large.csv", std::string(limit + 1, 'x'));
    // The same function holds a sheet to the smaller limit: this file is one byte over 2 MiB and
    // is refused, though the workbook above was larger.
    EXPECT_EQ(english.messageOf([&] { readImportedFile(sheetFile.u16string()); }),
              u"large.csv\n" + english.text(TextId::FileTooLarge));
}

TEST_F(FileStoreTest, SaveCreatesOrReplacesTheTargetAndLeavesNoTemporaryFile) {
    // The old content is 5000 bytes and the new one 12, so old bytes left behind the new ones
    // would show in the comparison.
    const fs::path target = put("stock.tsv", std::string(5000, 'o'));
    FileStore::saveAtomically(target.u16string(), "new\tcontent\n");
    EXPECT_EQ(contentOf(target), "new\tcontent\n");
    const fs::path fresh = folder / "fresh.csv";
    // Empty content may be saved, although readAll refuses an empty file. As contentOf cannot tell
    // empty from missing, existence and size are checked directly.
    FileStore::saveAtomically(fresh.u16string(), "");
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_EQ(fs::file_size(fresh), 0u);
    FileStore::saveAtomically(fresh.u16string(), "second");
    EXPECT_EQ(contentOf(fresh), "second");
    std::vector<std::string> names = namesInFolder();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"fresh.csv", "stock.tsv"}));
}

TEST_F(FileStoreTest, SaveIntoAMissingFolderFails) {
    EXPECT_EQ(russian.messageOf(
                  [&] { FileStore::saveAtomically((folder / "gone" / "x.tsv").u16string(), "x"); }),
              russian.text(TextId::Write));
    // The save must not create the missing folder either.
    EXPECT_TRUE(namesInFolder().empty());
}

TEST_F(FileStoreTest, SaveIntoAReadOnlyFolderFailsAndLeavesNothing) {
    // Without write permission no entry can be added, but the folder can still be listed, which
    // the last check needs.
    fs::permissions(folder,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // A privileged user (root) creates files regardless of the folder's permissions.
    if (std::ofstream(folder / "probe")) {
        fs::remove(folder / "probe");
        GTEST_SKIP() << "this user can write into read-only folders";
    }
    EXPECT_EQ(
        russian.messageOf([&] { FileStore::saveAtomically((folder / "x.tsv").u16string(), "x"); }),
        russian.text(TextId::Write));
    EXPECT_TRUE(namesInFolder().empty());
}

// Every name the file system takes can be saved, also where the temporary
// name beside it would pass the 255-byte limit of a name.
TEST_F(FileStoreTest, SavesUnderNamesUpToTheLongestTheFileSystemTakes) {
    for (const std::size_t length : {200u, 240u, 251u, 255u}) {
        SCOPED_TRACE(length);
        // Cyrillic letters of two bytes, one ASCII letter for an odd length.
        std::u16string name((length - 4) / 2, u'д');
        // For 255 bytes, (255 - 4) / 2 gives 125 letters or 250 bytes; this letter and the four
        // bytes of ".tsv" make up the rest.
        if (length % 2 != 0) name += u'a';
        name += u".tsv";
        ASSERT_EQ(utf16ToUtf8(name).size(), length);
        const fs::path target = folder / fs::path(name);
        { std::ofstream(target, std::ios::binary) << "old"; }
        ASSERT_EQ(contentOf(target), "old") << "the file system refuses this name";
        FileStore::saveAtomically(target.u16string(), "new");
        EXPECT_EQ(contentOf(target), "new");
        EXPECT_EQ(namesInFolder().size(), 1u);
        // The folder must be empty again, as the next length expects to count one file.
        fs::remove(target);

        // The longest temporary name: at most 255 bytes, a name cut only
        // between whole characters, and the plain form wherever it fits.
        const std::string bytes = utf16ToUtf8(name);
        // The largest 32-bit and 64-bit numbers have 10 and 20 digits, so the plain suffix would
        // be 36 bytes long with its dots and "tmp". Even a name of 240 bytes must then be
        // shortened.
        const std::string longest =
            FileStoreRules::temporaryPathFor(bytes, 4'294'967'295u, 18'446'744'073'709'551'615u);
        EXPECT_LE(longest.size(), 255u);
        EXPECT_NO_THROW(utf8ToUtf16(longest));
        const std::u16string plain = FileStoreRules::temporaryPathFor(name, 12u, 345u);
        // The suffix ".12.345.tmp" adds 11 bytes: 240 + 11 = 251 still fits and keeps the plain
        // form, while 251 + 11 = 262 must be cut.
        EXPECT_EQ(plain == name + u".12.345.tmp", length + 11 <= 255) << utf16ToUtf8(plain);
    }
    // A character outside the basic plane is never split into lone surrogates.
    for (std::size_t start = 0; start < 4; ++start) {
        // Each of the 63 characters takes four bytes in UTF-8, 252 together, and ".1.2.tmp" adds
        // 8, so even a start of 0 passes 255. The four starts move the cut through the positions
        // inside a character.
        std::u16string name(start, u'a');
        for (int i = 0; i < 63; ++i) name += u"\U0001F600";
        const std::u16string cut = FileStoreRules::temporaryPathFor(name, 1u, 2u);
        EXPECT_NO_THROW(EXPECT_LE(utf16ToUtf8(cut).size(), 255u)) << start;
    }
}

// A path far over the 260 characters of old Windows programs.
TEST_F(FileStoreTest, SavesAndReadsAPathOfThreeHundredCharacters) {
    const fs::path inner = folder / std::string(120, 'f') / std::string(120, 'g');
    fs::create_directories(inner);
    // The parts of 120, 120 and 64 characters and the separators between them make 306 before the
    // temporary folder's own path, yet no single name comes near 255 bytes.
    const fs::path target = inner / (std::string(60, 'n') + ".tsv");
    ASSERT_GT(target.u16string().size(), 300u);
    FileStore::saveAtomically(target.u16string(), "first");
    // The first save creates the file and this one replaces it, so both ways are tried with a long
    // path.
    FileStore::saveAtomically(target.u16string(), "second");
    EXPECT_EQ(FileStore::readAll(target.u16string()), "second");
    EXPECT_TRUE(FileStore::sameFile(target.u16string(), target.u16string()));
    // The mingw runtime's remove_all cannot walk paths this long: one by one.
    fs::remove(target);
    fs::remove(inner);
    fs::remove(inner.parent_path());
}

#ifndef _WIN32
// A name with a lone surrogate has no UTF-8 form to open it by.
TEST_F(FileStoreTest, ReadOfAnUnconvertibleNameTellsTheName) {
    const std::u16string path = (folder / "x").u16string() + u"\xD800.csv";
    EXPECT_EQ(russian.messageOf([&] { FileStore::readAll(path); }), russian.text(TextId::Read));
    EXPECT_EQ(
        russian.messageOf([&] { FileStore::readAll(path, FileStore::ReadFailures::ByCause); }),
        russian.text(TextId::FileName));
}

// A replaced file keeps who may read it: private payment data stays private.
TEST_F(FileStoreTest, ReplacementKeepsTheTargetsPermissionsAndOwner) {
    // Giving a file to another user needs root, so the owner and group are compared only then; the
    // permissions are compared for any user.
    const bool root = ::geteuid() == 0;
    for (const mode_t mode : {0600, 0640, 0604, 0755}) {
        SCOPED_TRACE(mode);
        const fs::path target = put("payments.tsv", "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        if (root) {
            ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
        }
        FileStore::saveAtomically(target.u16string(), "new");
        struct stat after {};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        // The mask 07777 takes in the set-ID and sticky bits too, so a replacement that added one
        // would fail here.
        EXPECT_EQ(after.st_mode & 07777, mode);
        if (root) {
            EXPECT_EQ(after.st_uid, 4242u);
            EXPECT_EQ(after.st_gid, 4343u);
        }
        EXPECT_EQ(contentOf(target), "new");
        fs::remove(target);
    }
    // A new file gets the permissions the user's mask gives any new file.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // The mask can be read only by setting it, so the two calls above set one and at once put the
    // old one back.
    FileStore::saveAtomically((folder / "fresh.tsv").u16string(), "new");
    struct stat fresh {};
    ASSERT_EQ(::stat((folder / "fresh.tsv").c_str(), &fresh), 0);
    // With a mask of 022 this expects 0666 & ~022 = 0644.
    EXPECT_EQ(fresh.st_mode & 0777, 0666 & ~mask);
}

// A file nobody may write is refused before anything is written, as Windows
// refuses a read-only file, to its owner and to root too.
TEST_F(FileStoreTest, SaveOntoAReadOnlyFileFailsAndKeepsIt) {
    // None of these modes has a write bit. Renaming a new file over the target needs rights to the
    // folder, not to the file, so the refusal cannot be left to the rename.
    for (const mode_t mode : {0444, 0400, 0555}) {
        SCOPED_TRACE(mode);
        const fs::path target = put("stock.tsv", "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        EXPECT_EQ(russian.messageOf([&] { FileStore::saveAtomically(target.u16string(), "new"); }),
                  russian.text(TextId::Write));
        EXPECT_EQ(contentOf(target), "old");
        EXPECT_EQ(namesInFolder(), std::vector<std::string>{"stock.tsv"});
        fs::remove(target);
    }
}

// A link stays a link: the file it names is replaced in its own folder.
TEST_F(FileStoreTest, SaveThroughALinkReplacesTheFileItNames) {
    // A relative link is resolved from the folder the link is in, so "../data.tsv" inside sub
    // means the outer data.tsv. The dangling link has no file yet, and the save creates it where
    // the link points.
    fs::create_directory(folder / "sub");
    struct Case {
        const char* link;
        std::string pointsTo;
        const char* file;  // what receives the content
    } cases[] = {
        {"same-folder.tsv", "data.tsv", "data.tsv"},
        {"absolute.tsv", (folder / "sub" / "data.tsv").string(), "sub/data.tsv"},
        {"chain.tsv", "same-folder.tsv", "data.tsv"},
        {"sub/up.tsv", "../data.tsv", "data.tsv"},
        {"dangling.tsv", "sub/new.tsv", "sub/new.tsv"},
    };
    put("data.tsv", "old");
    put("sub/data.tsv", "old");
    for (const Case& c : cases) fs::create_symlink(c.pointsTo, folder / c.link);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Three links lead to the same data.tsv. Writing the link's own name each time keeps the
        // result of an earlier case from passing for this one.
        FileStore::saveAtomically((folder / c.link).u16string(), std::string("via ") + c.link);
        EXPECT_TRUE(fs::is_symlink(folder / c.link));
        EXPECT_EQ(fs::read_symlink(folder / c.link), c.pointsTo);
        EXPECT_EQ(contentOf(folder / c.file), std::string("via ") + c.link);
    }
    // The search enters subfolders because a temporary file may have been made beside the real
    // target in sub.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

TEST_F(FileStoreTest, SaveThroughALinkToAnythingButAFileFails) {
    // Opening a FIFO for writing waits until something reads it, so a save that did not check the
    // file type first could hang here.
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, folder / "to-fifo.tsv");
    fs::create_symlink(folder, folder / "to-folder.tsv");
    // This link names itself, so following it never reaches a file.
    fs::create_symlink("loop.tsv", folder / "loop.tsv");
    for (const char* link : {"to-fifo.tsv", "to-folder.tsv", "loop.tsv"}) {
        EXPECT_EQ(russian.messageOf(
                      [&] { FileStore::saveAtomically((folder / link).u16string(), "new"); }),
                  russian.text(TextId::Write))
            << link;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    // The FIFO and the three links are all there is: the refused saves left nothing behind.
    EXPECT_EQ(namesInFolder().size(), 4u);
}
#endif

#ifdef _WIN32
namespace {

// Another program's handle on a file, with its own access and share mode.
struct ForeignHandle {
    // Only an existing file is opened, and the share mode sets what other openers may do
    // meanwhile. A failure shows only in the handle, so each test asserts it before relying on the
    // lock.
    ForeignHandle(const fs::path& path, DWORD access, DWORD share)
        : handle(CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~ForeignHandle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
    HANDLE handle;
};

}  // namespace

TEST_F(FileStoreTest, SaveOntoATargetOpenWithoutDeleteSharingFails) {
    const fs::path target = put("stock.tsv", "old");
    {
        // Without FILE_SHARE_DELETE Windows lets nobody delete or replace the file while this
        // handle is open. The inner block closes it before the content is checked.
        ForeignHandle other(target, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_NE(other.handle, INVALID_HANDLE_VALUE);
        EXPECT_EQ(russian.messageOf([&] { FileStore::saveAtomically(target.u16string(), "new"); }),
                  russian.text(TextId::Write));
    }
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"stock.tsv"});
}

TEST_F(FileStoreTest, SaveOntoAReadOnlyTargetFailsAndKeepsIt) {
    const fs::path target = put("stock.tsv", "old");
    ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(russian.messageOf([&] { FileStore::saveAtomically(target.u16string(), "new"); }),
              russian.text(TextId::Write));
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"stock.tsv"});
    // DeleteFile refuses a read-only file, so the attribute is cleared before TearDown empties the
    // folder.
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FileStoreTest, ReadOfAFileOpenForWritingFails) {
    const fs::path path = put("busy.tsv", "data");
    // The handle shares reading, so it is its write access that stands in the way: an opener that
    // does not share writing is refused. Asked by cause, the store tells this as a locked file,
    // not as an unreadable one.
    ForeignHandle other(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(other.handle, INVALID_HANDLE_VALUE);
    EXPECT_EQ(russian.messageOf([&] { FileStore::readAll(path.u16string()); }),
              russian.text(TextId::Read));
    EXPECT_EQ(russian.messageOf(
                  [&] { FileStore::readAll(path.u16string(), FileStore::ReadFailures::ByCause); }),
              russian.text(TextId::FileLocked));
}
#endif
