#pragma once
// A part of an opened book by its name, inflated against the book's budget.
#include <string>
#include <string_view>

#include "workbook/workbook.h"

// Throws WorkbookRefusal: MissingPart when the archive has no such entry.
std::string readPart(Workbook& book, std::string_view name);
