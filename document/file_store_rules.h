#pragma once
// What both platform forms of the file store share: the paths they refuse and
// the name of the temporary file beside the target.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "codec/text_encoding.h"
#include "document/file_store.h"
#include "document/user_message.h"

namespace FileStoreRules {

// The longest file name, in UTF-8 bytes, that common file systems take. NTFS
// counts 255 UTF-16 units, which never hold fewer characters, and Wine keeps
// its names in UTF-8 on the host's file system.
inline constexpr std::size_t maximumNameBytes = 255;

// A path with an embedded NUL would name a different file, so it fails too.
inline void requireUsablePath(const std::u16string& path, RefusalRule failure) {
    if (path.empty() || path.find(u'\0') != std::u16string::npos) failWith(failure);
}

// A read that failed for cause, told as the caller asked.
[[noreturn]] inline void failRead(FileStore::ReadFailures told, RefusalRule cause) {
    failWith(told == FileStore::ReadFailures::ByCause ? cause : RefusalRule::Read);
}

// The UTF-8 bytes a code unit takes (a surrogate pair four in all), and
// whether it continues the character before it.
constexpr std::size_t utf8Size(char) { return 1; }
constexpr std::size_t utf8Size(char16_t unit) {
    return unit < 0x80 ? 1 : (unit < 0x800 || (unit >= 0xD800 && unit <= 0xDFFF)) ? 2 : 3;
}
constexpr bool continuesCharacter(char unit) {
    return isUtf8Continuation(static_cast<unsigned char>(unit));
}
constexpr bool continuesCharacter(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The target path, then ".PID.TICKS.tmp": process id and clock ticks keep
// concurrent saves to one target apart. Where that name would be too long
// for the file system, the target's name is cut at a whole character so that
// every name the file system takes can be saved. Windows paths (UTF-16) end
// their folders with "\" or "/", POSIX paths (bytes) with "/".
template <class Char>
std::basic_string<Char> temporaryPathFor(const std::basic_string<Char>& target,
                                         std::uint32_t processId, std::uint64_t ticks) {
    const std::string ascii =
        "." + std::to_string(processId) + "." + std::to_string(ticks) + ".tmp";
    const std::basic_string<Char> suffix(ascii.begin(), ascii.end());
    std::size_t nameStart = 0;
    if constexpr (std::is_same_v<Char, char16_t>) {
        nameStart = target.find_last_of(u"\\/") + 1;  // npos + 1 is 0: no folder
    } else {
        nameStart = target.find_last_of('/') + 1;
    }
    std::size_t end = nameStart, used = suffix.size();
    while (end < target.size() && used + utf8Size(target[end]) <= maximumNameBytes) {
        used += utf8Size(target[end++]);
    }
    while (end > nameStart && end < target.size() && continuesCharacter(target[end])) --end;
    return target.substr(0, end) + suffix;
}

}  // namespace FileStoreRules
