#pragma once
// Whole-file reads with the 2 MiB rule, reads of a file's start, and atomic saves through a
// temporary file beside the target. Failures throw the refusal "read" or "write", or their cause
// where it is known and may be told. sameFile tells whether two paths name one existing file,
// through a symbolic or hard link too; a path that names no file names no file in common.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace FileStore {
// The largest data file, in bytes, that is read or saved.
inline constexpr std::int64_t maximumFileSize = 2'097'152;

// How a failed read is told: the tools' own TSV file has the one "read" text
// for every cause; any other file is told what is wrong with it (unreadable,
// empty, too large, open in another program, a name that cannot be
// converted).
enum class ReadFailures { OneText, ByCause };

std::string readAll(const std::u16string& path, ReadFailures told = ReadFailures::OneText);
// The first `count` bytes of a file of any size (all of a shorter one); a
// file that cannot be read, or is empty, fails as in readAll.
std::string readStart(const std::u16string& path, std::size_t count,
                      ReadFailures told = ReadFailures::OneText);
// A save refused for a full disk throws DiskFull, else "write".
void saveAtomically(const std::u16string& target, std::string_view bytes);
bool sameFile(const std::u16string& first, const std::u16string& second);
}  // namespace FileStore
