#pragma once
// OpenDocument spreadsheets: every sheet is a table of content.xml, with
// runs of equal rows and cells written once and repeated. Both throw
// WorkbookRefusal.
#include <cstddef>

#include "workbook/workbook.h"

void openOds(Workbook& book);
Sheet readOdsSheet(Workbook& book, std::size_t index);
