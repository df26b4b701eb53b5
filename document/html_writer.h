#pragma once
// The report as one self-contained HTML page to look at, print and send:
// what the window shows, in the tool's words and the language, with nothing
// fetched and the same bytes for the same input.
#include <string>
#include <string_view>

#include "model/document.h"
#include "model/tool_rules.h"

// A moment by the user's clock.
struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

namespace HtmlWriter {
// fileName is the data file's name, shown in the page's title and header.
std::string write(const ToolRules& rules, Language language, const Document& document,
                  const Report& report, std::u16string_view fileName);
// The same page with one line more at its end, saying when it was made.
std::string writeMadeAt(const ToolRules& rules, Language language, const Document& document,
                        const Report& report, std::u16string_view fileName, const LocalTime& made);
}  // namespace HtmlWriter
