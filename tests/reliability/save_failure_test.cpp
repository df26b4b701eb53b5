// Saves that cannot complete: each fails with "write", leaves the target as it
// was and leaves no temporary file of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "core/refusal.h"
#include "document/file_store.h"
#include "document/text_format.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<fs::path> filesIn(const fs::path& folder) {
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// The rule of the refused save; none when it saved.
std::optional<RefusalRule> saveFailure(const fs::path& target, std::string_view bytes) {
    try {
        FileStore::saveAtomically(target.u16string(), bytes);
    } catch (const Refusal& refusal) {
        return refusal.rule;
    }
    return std::nullopt;
}

// The process ID and millisecond tick the file store puts into its
// temporary name.
std::uint64_t processId() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<std::uint64_t>(::getpid());
#endif
}

std::uint64_t tick() {
#ifdef _WIN32
    return GetTickCount64();
#else
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u +
           static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
#endif
}

class SaveFailureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("ambrel-save-" + std::to_string(processId()));
        fs::remove_all(folder);
        fs::create_directory(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

}  // namespace

// Another program (or an earlier process with the same ID) holds the exact
// temporary name: the save must neither write through it nor delete it.
TEST_F(SaveFailureTest, TakenTemporaryNameFailsAndKeepsTheOtherFile) {
    const fs::path target = folder / "plan.tsv";
    std::ofstream(target, std::ios::binary) << "old";
    // Every name of a stretch of ticks a second ahead (creating files is slow
    // under Wine), then the save once that stretch has begun.
    const std::uint64_t first = tick() + 1000;
    constexpr std::uint64_t span = 300;
    const std::u16string stem = target.u16string() + u"." + formatDecimal(processId()) + u".";
    for (std::uint64_t t = first; t < first + span; ++t) {
        std::ofstream(fs::path(stem + formatDecimal(t) + u".tmp"), std::ios::binary) << "theirs";
    }
    const std::set<fs::path> before = filesIn(folder);
    ASSERT_EQ(before.size(), span + 1);
    ASSERT_LT(tick(), first) << "creating the names took longer than the lead";
    while (tick() < first) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    EXPECT_EQ(saveFailure(target, "new"), RefusalRule::Write);
    ASSERT_LT(tick(), first + span) << "the pre-created names ran out before the save";
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_EQ(filesIn(folder), before);
    for (const fs::path& name : before) {
        if (name == target.filename()) continue;
        ASSERT_EQ(contentOf(folder / name), "theirs") << name;
    }
}

// A folder that refuses new files even to root: the test set-up makes one
// immutable (chattr +i) and names it in AMBREL_LOCKED_FOLDER. Read-only
// attributes and permissions do not stop a privileged user, on Linux or
// under Wine, so only this case shows the failure there.
TEST(SaveIntoLockedFolder, FailsWithWriteAndLeavesNothing) {
    const char* locked = std::getenv("AMBREL_LOCKED_FOLDER");
    if (locked == nullptr || *locked == '\0') GTEST_SKIP() << "AMBREL_LOCKED_FOLDER not set";
    const fs::path folder(locked);
    if (std::ofstream(folder / "probe")) {
        fs::remove(folder / "probe");
        GTEST_SKIP() << "the folder accepts new files (no immutable flag here)";
    }
    const std::set<fs::path> before = filesIn(folder);
    const fs::path target = folder / "stock.tsv";
    const std::string old = contentOf(target);
    EXPECT_EQ(saveFailure(target, "new"), RefusalRule::Write);
    EXPECT_EQ(contentOf(target), old);
    EXPECT_EQ(filesIn(folder), before);
}

// The set-up mounts a file system of 64 KiB at AMBREL_SMALL_DISK where it
// may; a save that does not fit is told the disk is full.
TEST(SaveOntoAFullDisk, FailsWithDiskFullAndKeepsTheTarget) {
    const fs::path target = fs::path(AMBREL_SMALL_DISK) / "stock.tsv";
    if (!fs::exists(target)) GTEST_SKIP() << "no set-up";
    const std::string old = contentOf(target);
    const std::set<fs::path> before = filesIn(target.parent_path());
    const std::optional<RefusalRule> failure = saveFailure(target, std::string(1 << 20, 'x'));
    if (!failure) {
        FileStore::saveAtomically(target.u16string(), old);
        GTEST_SKIP() << "no small file system here";
    }
    EXPECT_EQ(*failure, RefusalRule::DiskFull);
    EXPECT_EQ(contentOf(target), old);
    EXPECT_EQ(filesIn(target.parent_path()), before);
}
