#pragma once
// Runs the engine of the build's tool on a document and turns engine errors
// into user messages (thrown as std::u16string).
#include "model/document.h"

// The document as the engine reads it: views of its cells, which must
// outlive the result.
TableView engineInputRows(const Document& document);
Report buildReport(const Document& document);
