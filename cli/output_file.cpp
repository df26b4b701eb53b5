#include "cli/output_file.h"

#include "cli/arguments.h"
#include "codec/text_encoding.h"
#include "document/file_store.h"
#include "document/text_format.h"
#include "document/user_message.h"
#include "text/text_table.h"

std::u16string pathArgument(const std::string& argument, RefusalRule failure) {
    try {
        return utf8ToUtf16(argument);
    } catch (const Refusal&) {
        failWith(failure);
    }
}

std::u16string checkedOutputPath(const std::string& output, std::u16string_view extension,
                                 const std::vector<std::string>& inputs) {
    std::u16string target = pathArgument(output, RefusalRule::Write);
    if (!endsWithExtension(target, extension)) {
        throw UsageError{TextId::UsageOutputExtension, utf16ToUtf8(std::u16string(extension))};
    }
    for (const std::string& input : inputs) {
        // An input whose name cannot be converted names no file here; it is
        // refused when it is read, before anything is written.
        std::u16string path;
        try {
            path = utf8ToUtf16(input);
        } catch (const Refusal&) {
            continue;
        }
        if (FileStore::sameFile(path, target)) failWith(RefusalRule::SameFile);
    }
    return target;
}
