#pragma once
// Office Open XML workbooks: the package relationships lead to the workbook
// part, its sheets, shared strings and styles. Both throw WorkbookRefusal.
#include <cstddef>

#include "workbook/workbook.h"

void openXlsx(Workbook& book);
Sheet readXlsxSheet(Workbook& book, std::size_t index);
