#pragma once
// Puts a checked row into a document copy, renaming the references to a
// changed invoice or task ID.
#include "model/document.h"
#include "model/tool_rules.h"

void applyRow(const ToolRules& rules, Document& document, int tableIndex, int rowIndex, Row row);
