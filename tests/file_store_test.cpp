#include "document/file_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "text/text_catalogue.h"
#include "thrown_text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

// Each test works in a fresh folder of its own.
class FileStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        do {
            folder = fs::temp_directory_path() / ("ambrel-store-" + std::to_string(random()));
        } while (!fs::create_directory(folder));
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    fs::path put(const char* name, const std::string& bytes) const {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path folder;
};

constexpr std::size_t limit = 2'097'152;

}  // namespace

TEST_F(FileStoreTest, ReadsAFileOfExactlyTheLimit) {
    std::string bytes(limit, 'x');
    bytes.front() = 'A';
    bytes.back() = 'Z';
    EXPECT_EQ(FileStore::readAll(put("full.tsv", bytes).u16string()), bytes);
}

TEST_F(FileStoreTest, RefusesEmptyOversizeAndMissingFiles) {
    const fs::path cases[] = {put("empty.tsv", ""), put("over.tsv", std::string(limit + 1, 'x')),
                              folder / "missing.tsv", folder};
    for (const fs::path& path : cases) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(userMessageOf([&] { FileStore::readAll(path.u16string()); }),
                  TextCatalogue::lookup("read"));
    }
}

TEST_F(FileStoreTest, SaveCreatesOrReplacesTheTargetAndLeavesNoTemporaryFile) {
    const fs::path target = put("stock.tsv", std::string(5000, 'o'));
    FileStore::saveAtomically(target.u16string(), "new\tcontent\n");
    EXPECT_EQ(contentOf(target), "new\tcontent\n");
    const fs::path fresh = folder / "fresh.csv";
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
    EXPECT_EQ(userMessageOf(
                  [&] { FileStore::saveAtomically((folder / "gone" / "x.tsv").u16string(), "x"); }),
              TextCatalogue::lookup("write"));
    EXPECT_TRUE(namesInFolder().empty());
}

TEST_F(FileStoreTest, SaveIntoAReadOnlyFolderFailsAndLeavesNothing) {
    fs::permissions(folder,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // A privileged user (root) creates files regardless of the folder's permissions.
    if (std::ofstream(folder / "probe")) {
        fs::remove(folder / "probe");
        GTEST_SKIP() << "this user can write into read-only folders";
    }
    EXPECT_EQ(
        userMessageOf([&] { FileStore::saveAtomically((folder / "x.tsv").u16string(), "x"); }),
        TextCatalogue::lookup("write"));
    EXPECT_TRUE(namesInFolder().empty());
}

#ifdef _WIN32
namespace {

// Another program's handle on a file, with its own access and share mode.
struct ForeignHandle {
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
        ForeignHandle other(target, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_NE(other.handle, INVALID_HANDLE_VALUE);
        EXPECT_EQ(userMessageOf([&] { FileStore::saveAtomically(target.u16string(), "new"); }),
                  TextCatalogue::lookup("write"));
    }
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"stock.tsv"});
}

TEST_F(FileStoreTest, ReadOfAFileOpenForWritingFails) {
    const fs::path path = put("busy.tsv", "data");
    ForeignHandle other(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(other.handle, INVALID_HANDLE_VALUE);
    EXPECT_EQ(userMessageOf([&] { FileStore::readAll(path.u16string()); }),
              TextCatalogue::lookup("read"));
}
#endif
