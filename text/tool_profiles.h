#pragma once
// Per-tool, per-language titles, column headers, card labels and samples.
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "text/text_table.h"

struct ToolProfile {
    std::u16string windowTitle;
    std::u16string reportTitle;
    std::vector<std::u16string> tableTitles;
    std::vector<std::vector<std::u16string>> inputColumns;
    std::vector<std::u16string> reportColumns;
    std::vector<std::u16string> summaryLabels;
    std::string sampleTsv;
};

const ToolProfile& profileFor(ToolKind tool, Language language);
// The id and window class name that the tool's rules record holds.
std::string_view toolId(ToolKind tool);
// The language's two-letter code: ru, kk or en.
std::string_view languageId(Language language);
// The header hint of the tool.
const std::u16string& toolHint(ToolKind tool, Language language);

// The texts of an input table's row kind: its name in the row editor's title
// and the editor's hint.
struct RowKindTexts {
    TextId item;
    TextId hint;
};
RowKindTexts rowKindTexts(ToolKind tool, int table);
std::u16string_view windowClassName(ToolKind tool);
