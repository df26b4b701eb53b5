#pragma once
// The report as an aligned plain-text table for a terminal, digits grouped as
// the window groups them in the language.
#include <string>

#include "model/document.h"
#include "model/tool_rules.h"

std::string formatReportTable(const ToolRules& rules, Language language, const Report& report);
