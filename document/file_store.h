#pragma once
// Whole-file reads with the 2 MiB rule and atomic saves through a temporary
// file beside the target. Failures throw the text of "read" or "write".
#include <string>
#include <string_view>

namespace FileStore {
std::string readAll(const std::u16string& path);
void saveAtomically(const std::u16string& target, std::string_view bytes);
}  // namespace FileStore
