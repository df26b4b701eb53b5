// File store for POSIX systems: the same effects as the Windows form with
// open/fstat/read and an exclusive temporary file renamed over the target.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>

#include "codec/text_encoding.h"
#include "document/file_store.h"
#include "document/file_store_rules.h"
#include "document/user_message.h"

namespace {

// Owns a descriptor; close() reports the result for callers that must check it.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string nativePath(const std::u16string& path, RefusalRule failure) {
    FileStoreRules::requireUsablePath(path, failure);
    try {
        return utf16ToUtf8(path);
    } catch (const Refusal&) {
        failWith(failure);
    }
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::uint64_t millisecondTicks() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u +
           static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
}

// The refusal of a failed save: a full disk is told as such.
[[noreturn]] void failSave(int error) {
    failWith(error == ENOSPC ? RefusalRule::DiskFull : RefusalRule::Write);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a chain of symbolic links finally names, which need not exist yet:
// a save through a link replaces that file in its own folder and keeps the link.
std::string linkedFile(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        char link[4096];
        const ssize_t length = ::readlink(path.c_str(), link, sizeof link);
        // Not a link, or nothing there yet: this is the file to write.
        if (length < 0 && (errno == EINVAL || errno == ENOENT)) return path;
        if (length <= 0 || static_cast<std::size_t>(length) == sizeof link)
            failWith(RefusalRule::Write);
        const std::string_view text(link, static_cast<std::size_t>(length));
        const auto slash = path.rfind('/');
        // A relative link is read from the folder the link lies in.
        path = text.starts_with('/') || slash == std::string::npos
                   ? std::string(text)
                   : path.substr(0, slash + 1) + std::string(text);
    }
    failWith(RefusalRule::Write);  // a loop of links
}

// The replacement takes over the target's owner and group where this user may
// give them, else the group alone (failing both it is this user's, as any file
// they write), and then its permissions: a change of owner clears set-id bits.
bool takeOverAttributes(int fd, const struct stat& target) {
    [[maybe_unused]] const bool given = ::fchown(fd, target.st_uid, target.st_gid) == 0 ||
                                        ::fchown(fd, static_cast<uid_t>(-1), target.st_gid) == 0;
    return ::fchmod(fd, target.st_mode & 07777) == 0;
}

}  // namespace

namespace FileStore {

namespace {

// The whole file, refused over the limit, or only its first `start` bytes.
std::string readFile(const std::u16string& path, ReadFailures told,
                     std::optional<std::size_t> start) {
    std::string name;
    try {
        name = nativePath(path, RefusalRule::FileName);
    } catch (const Refusal&) {
        FileStoreRules::failRead(told, RefusalRule::FileName);
    }
    // O_NONBLOCK keeps a FIFO from blocking the open; it is then refused as not regular.
    Descriptor fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) FileStoreRules::failRead(told, RefusalRule::FileUnreadable);
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        FileStoreRules::failRead(told, RefusalRule::FileUnreadable);
    }
    if (status.st_size <= 0) FileStoreRules::failRead(told, RefusalRule::FileEmpty);
    if (!start && status.st_size > FileStore::maximumFileSize)
        FileStoreRules::failRead(told, RefusalRule::FileTooLarge);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    std::string bytes(
        static_cast<std::size_t>(start ? std::min<std::uint64_t>(size, *start) : size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        // An error, or the end of the file before its measured size.
        if (got <= 0) FileStoreRules::failRead(told, RefusalRule::FileUnreadable);
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

}  // namespace

std::string readAll(const std::u16string& path, ReadFailures told) {
    return readFile(path, told, std::nullopt);
}

std::string readStart(const std::u16string& path, std::size_t count, ReadFailures told) {
    return readFile(path, told, count);
}

void saveAtomically(const std::u16string& target, std::string_view bytes) {
    const std::string targetName = linkedFile(nativePath(target, RefusalRule::Write));
    const std::string temporaryName = FileStoreRules::temporaryPathFor(
        targetName, static_cast<std::uint32_t>(::getpid()), millisecondTicks());
    struct stat existing {};
    const bool replacing = ::stat(targetName.c_str(), &existing) == 0;
    // Only a data file is replaced, never a device or a folder a link names.
    if (replacing && !S_ISREG(existing.st_mode)) failWith(RefusalRule::Write);
    // A read-only file is refused as Windows refuses it, also to its owner
    // and to root, who could otherwise replace it by the rename.
    if (replacing && (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        failWith(RefusalRule::Write);
    }
    // A replacement starts private and gets the target's permissions before
    // any byte is written; a new file gets the usual ones.
    Descriptor fd(::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                         replacing ? 0600 : 0666));
    if (!fd.valid()) failSave(errno);
    bool ready = (!replacing || takeOverAttributes(fd.get(), existing)) &&
                 writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    // The cause of the first step that failed, kept past the clean-up.
    int error = ready ? 0 : errno;
    if (!fd.close() && ready) {
        ready = false;
        error = errno;
    }
    // Everything that can fail is done before the rename. A folder that cannot
    // be opened (no read permission) is left to flush the rename itself; the
    // file's content is already on the disk.
    Descriptor folder(::open(folderOf(targetName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!ready || ::rename(temporaryName.c_str(), targetName.c_str()) != 0) {
        if (ready) error = errno;
        ::unlink(temporaryName.c_str());
        failSave(error);
    }
    // The target now holds the new content: a failed flush of the folder's
    // entry cannot undo that, so it is not reported as a failed save.
    if (folder.valid()) ::fsync(folder.get());
}

bool sameFile(const std::u16string& first, const std::u16string& second) {
    struct stat a {};
    struct stat b {};
    return ::stat(nativePath(first, RefusalRule::Read).c_str(), &a) == 0 &&
           ::stat(nativePath(second, RefusalRule::Read).c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

}  // namespace FileStore
