#pragma once
// Where the rows of a table came from when they came from outside the
// document: a sheet's rows or the clipboard's lines. A refusal that only the
// whole table shows (a repeated name, a cycle) is about a row; this names
// that row's place as the refusals of single cells do.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/refusal.h"

struct RowOrigins {
    RefusalSource::Kind kind = RefusalSource::Kind::Sheet;
    std::u16string file = {};  // the sheet's name; empty for the clipboard
    std::string sheet = {};    // the workbook's sheet, as RefusalSource names it
    int table = 0;
    std::size_t firstRow = 0;             // the table's row that lines[0] became
    std::vector<std::size_t> lines = {};  // each row's sheet row or clipboard line
    // The sheet column of each of the table's columns; empty when they stand
    // in the table's order after firstColumn cells (a tag).
    std::vector<std::size_t> sheetColumns = {};
    std::size_t firstColumn = 0;
};

// The refusal with the place of the row it names, when that row came from
// one of the origins and the refusal has no place yet.
Refusal withOrigin(Refusal refusal, std::span<const RowOrigins> origins);
