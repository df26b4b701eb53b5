// Writes the files the release packages take from the program itself into the
// working folder, so they always match what the tools show: each tool's
// built-in Russian sample as Save TSV writes it (<tool id>.tsv), and as
// makensis definitions (release_texts.nsh) the tools' titles in every
// language, which name the installer's shortcuts, and the texts README.txt
// quotes from the window.
#include <string>
#include <string_view>

#include "codec/text_encoding.h"
#include "document/file_store.h"
#include "document/tsv_reader.h"
#include "document/writers.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace {

constexpr Language languages[] = {Language::Russian, Language::Kazakh, Language::English};

std::string definition(std::string_view name, Language language, const std::u16string& value) {
    return "!define " + std::string(name) + "_" + std::string(languageId(language)) + " \"" +
           utf16ToUtf8(value) + "\"\r\n";
}

}  // namespace

int main() {
    std::string texts = "\xEF\xBB\xBF";  // makensis takes UTF-8 by its byte order mark
    for (const ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        const std::string id(toolId(tool));
        const ToolRules& rules = rulesFor(tool);
        const Document sample =
            TsvReader::parse(rules, profileFor(tool, Language::Russian).sampleTsv);
        FileStore::saveAtomically(utf8ToUtf16(id + ".tsv"), TsvWriter::write(rules, sample));
        for (const Language language : languages) {
            texts += definition("TITLE_" + id, language, profileFor(tool, language).windowTitle);
        }
    }
    for (const Language language : languages) {
        texts += definition("BUTTON_open", language, text(language, TextId::Open));
    }
    FileStore::saveAtomically(u"release_texts.nsh", texts);
}
