#pragma once
// Runs the engine of a tool on a document; its refusals name the document's
// table, row and column.
#include "model/document.h"
#include "model/tool_rules.h"

// The document as the engine reads it: views of its cells, which must
// outlive the result.
TableView engineInputRows(const ToolRules& rules, const Document& document);
Report buildReport(const ToolRules& rules, const Document& document);
