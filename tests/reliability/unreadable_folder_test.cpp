// A save into a folder this user may write but not read (mode 0333): the
// target is replaced, so the save must report success. Root reads any folder,
// so the save runs in a child process as a throw-away user, as setpriv does.
#ifndef _WIN32
#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "core/refusal.h"
#include "document/file_store.h"

namespace fs = std::filesystem;

namespace {

constexpr int cannotDropPrivileges = 77;

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs action in a child process as a user without privileges (an unused id
// when this is root) and returns its exit status.
int runAsThrowawayUser(const std::function<int()>& action) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            const id_t id = 64000 + static_cast<id_t>(::getpid() % 1000);
            if (::setgroups(0, nullptr) != 0 || ::setresgid(id, id, id) != 0 ||
                ::setresuid(id, id, id) != 0) {
                ::_exit(cannotDropPrivileges);
            }
        }
        ::_exit(action());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

}  // namespace

TEST(SaveIntoAnUnreadableFolder, ReplacesTheTargetAndReportsSuccess) {
    const fs::path folder =
        fs::temp_directory_path() / ("ambrel-0333-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directory(folder);
    std::ofstream(folder / "stock.tsv", std::ios::binary) << "old";
    ASSERT_EQ(::chmod(folder.c_str(), 0333), 0);

    const int status = runAsThrowawayUser([&] {
        if (DIR* listing = ::opendir(folder.c_str())) {
            ::closedir(listing);
            return 3;  // the folder is readable after all: nothing would be shown
        }
        for (const char* name : {"stock.tsv", "new.tsv"}) {
            try {
                FileStore::saveAtomically((folder / name).u16string(), std::string("new ") + name);
            } catch (const Refusal&) {
                return 1;
            }
        }
        return 0;
    });
    ::chmod(folder.c_str(), 0700);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    const std::string old = contentOf(folder / "stock.tsv"), fresh = contentOf(folder / "new.tsv");
    fs::remove_all(folder);
    if (status == cannotDropPrivileges) GTEST_SKIP() << "no user without privileges here";
    ASSERT_NE(status, 3) << "this user can read a folder of mode 0333";
    EXPECT_EQ(status, 0) << "a save that replaced its target reported a failure";
    EXPECT_EQ(old, "new stock.tsv");
    EXPECT_EQ(fresh, "new new.tsv");
    EXPECT_EQ(names, (std::set<std::string>{"new.tsv", "stock.tsv"}));
}
#endif
