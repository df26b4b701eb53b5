// Writes the files the release packages take from the program itself into the
// working folder, so they always match what the tools show: each tool's
// built-in Russian sample as Save TSV writes it (<tool id>.tsv), and the
// tools' titles in every language as makensis definitions (tool_titles.nsh),
// which name the installer's shortcuts.
#include <string>

#include "document/file_store.h"
#include "document/text_encoding.h"
#include "document/tsv_reader.h"
#include "document/writers.h"
#include "text/tool_profiles.h"

int main() {
    std::string titles = "\xEF\xBB\xBF";  // makensis takes UTF-8 by its byte order mark
    for (const ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        appState.tool = tool;  // the reader checks rows by the tool's rules
        const std::string id(toolId(tool));
        const Document sample = TsvReader::parse(profileFor(tool, Language::Russian).sampleTsv);
        FileStore::saveAtomically(utf8ToUtf16(id + ".tsv"), TsvWriter::write(sample));
        for (const Language language : {Language::Russian, Language::Kazakh, Language::English}) {
            titles += "!define TITLE_" + id + "_" + std::string(languageId(language)) + " \"" +
                      utf16ToUtf8(profileFor(tool, language).windowTitle) + "\"\r\n";
        }
    }
    FileStore::saveAtomically(u"tool_titles.nsh", titles);
}
