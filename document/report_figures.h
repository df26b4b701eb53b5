#pragma once
// How the report's figures read, alike in the window and on the command line.
#include <cstddef>
#include <string>

#include "core/table.h"
#include "model/tool_rules.h"

// A report cell as shown: figures grouped, IDs and names unchanged.
std::u16string reportCellText(const ToolRules& rules, Language language, const Cell& cell,
                              std::size_t column);

// A summary total as its card shows it: grouped, with " ₸" where it is an
// amount of money.
std::u16string summaryValueText(const ToolRules& rules, Language language, const Cell& total,
                                std::size_t card);
