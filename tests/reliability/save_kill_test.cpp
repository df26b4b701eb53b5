// A save killed at any moment leaves the target as one whole version, never a
// mixture or a truncated file: the process itself crashing mid-save.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "document/file_store.h"

namespace fs = std::filesystem;

namespace {

// One read of the whole file: this runs after each of the thousand kills.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Two versions of different sizes whose bytes differ everywhere, so any mix
// of the two or any cut is told apart from both.
std::string version(std::size_t size, char seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i % 61);
    return bytes;
}

int removeTemporaryFiles(const fs::path& folder) {
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") removed += fs::remove(entry.path()) ? 1 : 0;
    }
    return removed;
}

// Saves the two versions alternately until killed; tells the parent once it runs.
[[noreturn]] void saveForever(const fs::path& target, const std::string& a, const std::string& b,
                              int ready) {
    const char byte = 1;
    if (::write(ready, &byte, 1) != 1) ::_exit(2);
    for (bool first = true;; first = !first) {
        try {
            FileStore::saveAtomically(target.u16string(), first ? a : b);
        } catch (...) {
            ::_exit(3);
        }
    }
}

}  // namespace

TEST(SaveUnderKill, TargetIsAlwaysOneWholeVersion) {
    const fs::path folder =
        fs::temp_directory_path() / ("ambrel-kill-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directory(folder);
    const fs::path target = folder / "stock.tsv";
    const std::string a = version(1 << 20, 'A');
    const std::string b = version(100 << 10, 'a');
    FileStore::saveAtomically(target.u16string(), a);

    // Kills land within about two saves of the child's start, so most of them
    // hit a save in the middle of writing, flushing or renaming.
    const auto start = std::chrono::steady_clock::now();
    FileStore::saveAtomically(target.u16string(), b);
    FileStore::saveAtomically(target.u16string(), a);
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);

    std::mt19937 random(12345);
    std::uniform_int_distribution<long> delay(0, window.count() + 200);
    constexpr int kills = 1000;
    int leftovers = 0;
    for (int round = 0; round < kills; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            saveForever(target, a, b, pipe[1]);
        }
        ::close(pipe[1]);
        char byte = 0;
        ASSERT_EQ(::read(pipe[0], &byte, 1), 1);
        ::close(pipe[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own in round " << round;

        const std::string now = contentOf(target);
        ASSERT_TRUE(now == a || now == b)
            << "round " << round << ": target holds " << now.size() << " bytes of neither version";
        leftovers += removeTemporaryFiles(folder);
    }
    // Some kills must have caught a save half way, or the test proved nothing.
    RecordProperty("interruptedSaves", leftovers);
    EXPECT_GT(leftovers, kills / 10);

    FileStore::saveAtomically(target.u16string(), b);
    EXPECT_EQ(contentOf(target), b);
    EXPECT_EQ(removeTemporaryFiles(folder), 0);
    fs::remove_all(folder);
}
#endif
