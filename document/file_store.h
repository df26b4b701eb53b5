#pragma once
// Whole-file reads with the 2 MiB rule and atomic saves through a temporary
// file beside the target. Failures throw the text of "read" or "write".
// sameFile tells whether two paths name one existing file, through a symbolic
// or hard link too; a path that names no file names no file in common.
#include <cstdint>
#include <string>
#include <string_view>

namespace FileStore {
// The largest data file, in bytes, that is read or saved.
inline constexpr std::int64_t maximumFileSize = 2'097'152;

std::string readAll(const std::u16string& path);
void saveAtomically(const std::u16string& target, std::string_view bytes);
bool sameFile(const std::u16string& first, const std::u16string& second);
}  // namespace FileStore
