// File store for POSIX systems: the same effects as the Windows form with
// open/fstat/read and an exclusive temporary file renamed over the target.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "document/file_store.h"
#include "document/file_store_rules.h"
#include "document/text_encoding.h"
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

std::string nativePath(const std::u16string& path, std::string_view failureKey) {
    FileStoreRules::requireUsablePath(path, failureKey);
    try {
        return utf16ToUtf8(path);
    } catch (const std::u16string&) {
        failWithKey(failureKey);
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

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a file system that cannot sync a folder
// (EINVAL) has nothing further to flush.
bool syncFolder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return false;
    return ::fsync(fd.get()) == 0 || errno == EINVAL;
}

}  // namespace

namespace FileStore {

std::string readAll(const std::u16string& path) {
    const std::string name = nativePath(path, "read");
    // O_NONBLOCK keeps a FIFO from blocking the open; it is then refused as not regular.
    Descriptor fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) failWithKey("read");
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) failWithKey("read");
    if (status.st_size <= 0 || status.st_size > FileStore::maximumFileSize) {
        failWithKey("read");
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        // An error, or the end of the file before its measured size.
        if (got <= 0) failWithKey("read");
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

void saveAtomically(const std::u16string& target, std::string_view bytes) {
    const std::string targetName = nativePath(target, "write");
    const std::u16string temporary = FileStoreRules::temporaryPathFor(
        target, static_cast<std::uint32_t>(::getpid()), millisecondTicks());
    const std::string temporaryName = nativePath(temporary, "write");
    Descriptor fd(::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid()) failWithKey("write");
    const bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    const bool closed = fd.close();
    if (!written || !closed || ::rename(temporaryName.c_str(), targetName.c_str()) != 0) {
        ::unlink(temporaryName.c_str());
        failWithKey("write");
    }
    if (!syncFolder(folderOf(targetName))) failWithKey("write");
}

bool sameFile(const std::u16string& first, const std::u16string& second) {
    struct stat a {
    }, b{};
    return ::stat(nativePath(first, "read").c_str(), &a) == 0 &&
           ::stat(nativePath(second, "read").c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

}  // namespace FileStore
