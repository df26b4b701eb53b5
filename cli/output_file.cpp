#include "cli/output_file.h"

#include "cli/arguments.h"
#include "document/file_store.h"
#include "document/text_encoding.h"
#include "document/user_message.h"
#include "text/feature_texts.h"

std::u16string pathArgument(const std::string& argument, std::string_view failureKey) {
    try {
        return utf8ToUtf16(argument);
    } catch (const std::u16string&) {
        failWithKey(failureKey);
    }
}

std::u16string checkedOutputPath(const std::string& output, std::u16string_view extension,
                                 const std::vector<std::string>& inputs) {
    std::u16string target = pathArgument(output, "write");
    if (!endsWithExtension(target, extension)) {
        throw UsageError{"usageOutputExtension", utf16ToUtf8(std::u16string(extension))};
    }
    for (const std::string& input : inputs) {
        if (FileStore::sameFile(pathArgument(input, "read"), target)) {
            throw std::u16string(FeatureTexts::lookup("sameFile"));
        }
    }
    return target;
}
