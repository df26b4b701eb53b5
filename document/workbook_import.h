#pragma once
// A workbook opened for import: refusals of the book as refusals with their
// place, the sheet the user names or the first visible one, and the sheets
// named with the payments tables' titles.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workbook/workbook.h"

// Each throws a Refusal placed in the file (and its sheet, row and column
// where the book says) when the book refuses.
Workbook openWorkbookFile(std::string_view bytes, const std::u16string& file);
Sheet readWorkbookSheet(Workbook& book, std::size_t index, const std::u16string& file);

// The sheet of that name, else for a number the Nth visible sheet; without a
// choice the first visible sheet. Hidden sheets are neither counted nor chosen.
std::size_t chosenSheet(const Workbook& book, const std::optional<std::string>& choice,
                        const std::u16string& file);

// Refuses the book for want of the sheet of the payments table's title
// (1 payments), naming the sheets there are.
[[noreturn]] void refuseMissingTableSheet(const Workbook& book, int table,
                                          const std::u16string& file);

// The visible sheets, in the book's order.
std::vector<std::size_t> visibleSheets(const Workbook& book);

// The visible sheet named with the title of the payments table (0 invoices,
// 1 payments) in any of the three languages, in any letter case.
std::optional<std::size_t> sheetTitledFor(const Workbook& book, int table);
