#pragma once
// The report as one self-contained HTML page to look at, print and send:
// what the window shows, in the tool's words and the language, with nothing
// fetched and the same bytes for the same input.
#include <string>
#include <string_view>

#include "model/document.h"
#include "model/tool_rules.h"

namespace HtmlWriter {
// fileName is the data file's name, shown in the page's title and header.
std::string write(const ToolRules& rules, Language language, const Document& document,
                  const Report& report, std::u16string_view fileName);
}  // namespace HtmlWriter
