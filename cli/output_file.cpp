#include "cli/output_file.h"

#include "cli/arguments.h"
#include "document/file_store.h"
#include "document/text_encoding.h"
#include "document/user_message.h"
#include "text/text_table.h"

std::u16string pathArgument(const std::string& argument, TextId failure) {
    try {
        return utf8ToUtf16(argument);
    } catch (const std::u16string&) {
        failWith(failure);
    }
}

std::u16string checkedOutputPath(const std::string& output, std::u16string_view extension,
                                 const std::vector<std::string>& inputs) {
    std::u16string target = pathArgument(output, TextId::Write);
    if (!endsWithExtension(target, extension)) {
        throw UsageError{TextId::UsageOutputExtension, utf16ToUtf8(std::u16string(extension))};
    }
    for (const std::string& input : inputs) {
        if (FileStore::sameFile(pathArgument(input, TextId::Read), target)) {
            throw std::u16string(text(appState.language, TextId::SameFile));
        }
    }
    return target;
}
