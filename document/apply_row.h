#pragma once
// Puts a checked row into a document copy, renaming the references to a
// changed invoice or task ID.
#include "model/document.h"

void applyRow(Document& document, int tableIndex, int rowIndex, Row row);
