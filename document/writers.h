#pragma once
// Byte-exact TSV data files and CSV reports, built in memory.
#include <string>
#include <vector>

#include "model/document.h"
#include "model/tool_rules.h"
#include "text/tool_profiles.h"

namespace TsvWriter {
std::string write(const ToolRules& rules, const Document& document);
}
namespace CsvWriter {
std::string write(const ToolProfile& profile, const Report& report);
void writeLine(const std::vector<std::string>& cells, std::string& out);
}  // namespace CsvWriter
