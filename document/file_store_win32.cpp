// File store on Windows: shared-read whole-file reads and atomic saves through
// an exclusive temporary file moved over the target.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "document/file_store.h"
#include "document/file_store_rules.h"
#include "document/user_message.h"

namespace {

// Owns a file handle; an invalid handle is never closed.
class HandleGuard {
  public:
    explicit HandleGuard(HANDLE handle) : handle_(handle) {}
    HandleGuard(const HandleGuard&) = delete;
    HandleGuard& operator=(const HandleGuard&) = delete;
    ~HandleGuard() { close(); }
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void close() {
        if (valid()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

  private:
    HANDLE handle_;
};

const wchar_t* widePath(const std::u16string& path, RefusalRule failure) {
    FileStoreRules::requireUsablePath(path, failure);
    return reinterpret_cast<const wchar_t*>(path.c_str());
}

// The volume and index that identify a file, whatever link it was reached by.
bool identify(const std::u16string& path, BY_HANDLE_FILE_INFORMATION& info) {
    // No access rights and full sharing: this works on a file others hold open.
    HandleGuard file(CreateFileW(widePath(path, RefusalRule::Read), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid() && GetFileInformationByHandle(file.get(), &info);
}

// The cause of the last failed call: another program holding the file (the
// whole of it, or a locked range), else otherwise.
RefusalRule lockedOr(RefusalRule otherwise) {
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
               ? RefusalRule::FileLocked
               : otherwise;
}

// Every byte, in as many writes as it takes: a write cut short (as Wine
// reports a disk that filled up) is followed by one that tells the cause.
bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// The refusal of a save that failed at the last call: a full disk is told as such.
[[noreturn]] void failSave() {
    const DWORD error = GetLastError();
    failWith(error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? RefusalRule::DiskFull
                                                                         : RefusalRule::Write);
}

}  // namespace

namespace FileStore {

namespace {

// The whole file, refused over the limit, or only its first `start` bytes.
std::string readFile(const std::u16string& path, ReadFailures told,
                     std::optional<std::size_t> start) {
    const RefusalRule nameFailure =
        told == ReadFailures::ByCause ? RefusalRule::FileName : RefusalRule::Read;
    HandleGuard file(CreateFileW(widePath(path, nameFailure), GENERIC_READ, FILE_SHARE_READ,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) FileStoreRules::failRead(told, lockedOr(RefusalRule::FileUnreadable));
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        FileStoreRules::failRead(told, RefusalRule::FileUnreadable);
    if (size.QuadPart <= 0) FileStoreRules::failRead(told, RefusalRule::FileEmpty);
    if (!start && size.QuadPart > FileStore::maximumFileSize)
        FileStoreRules::failRead(told, RefusalRule::FileTooLarge);
    const auto whole = static_cast<std::uint64_t>(size.QuadPart);
    std::string bytes(
        static_cast<std::size_t>(start ? std::min<std::uint64_t>(whole, *start) : whole), '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
        read != bytes.size()) {
        FileStoreRules::failRead(told, lockedOr(RefusalRule::FileUnreadable));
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
    if (bytes.size() > MAXDWORD) failWith(RefusalRule::Write);
    // Windows refuses to move a file over a read-only one, while Wine replaces
    // it: asking first gives both the same answer before anything is written.
    const DWORD attributes = GetFileAttributesW(widePath(target, RefusalRule::Write));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        failWith(RefusalRule::Write);
    }
    const std::u16string temporary =
        FileStoreRules::temporaryPathFor(target, static_cast<std::uint32_t>(GetCurrentProcessId()),
                                         static_cast<std::uint64_t>(GetTickCount64()));
    const wchar_t* temporaryPath = widePath(temporary, RefusalRule::Write);
    HandleGuard file(CreateFileW(temporaryPath, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) failSave();
    const bool complete = writeAll(file.get(), bytes) && FlushFileBuffers(file.get());
    // The cause of the step that failed, kept past the clean-up.
    DWORD error = complete ? ERROR_SUCCESS : GetLastError();
    file.close();
    if (complete && MoveFileExW(temporaryPath, widePath(target, RefusalRule::Write),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return;
    }
    if (complete) error = GetLastError();
    DeleteFileW(temporaryPath);
    SetLastError(error);
    failSave();
}

bool sameFile(const std::u16string& first, const std::u16string& second) {
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    return identify(first, a) && identify(second, b) &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace FileStore
