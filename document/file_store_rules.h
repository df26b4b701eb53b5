#pragma once
// What both platform forms of the file store share: the paths they refuse and
// the name of the temporary file beside the target.
#include <cstdint>
#include <string>
#include <string_view>

#include "document/text_encoding.h"
#include "document/user_message.h"

namespace FileStoreRules {

// A path with an embedded NUL would name a different file, so it fails too.
inline void requireUsablePath(const std::u16string& path, std::string_view failureKey) {
    if (path.empty() || path.find(u'\0') != std::u16string::npos) failWithKey(failureKey);
}

// Process id and clock ticks keep concurrent saves to one target apart.
inline std::u16string temporaryPathFor(const std::u16string& target, std::uint32_t processId,
                                       std::uint64_t ticks) {
    return target + u"." + formatDecimal(processId) + u"." + formatDecimal(ticks) + u".tmp";
}

}  // namespace FileStoreRules
