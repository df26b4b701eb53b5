#pragma once
// Plain value types that hold every table of the system: UTF-8 cells,
// rows of cells and tables of rows.
#include <string>
#include <vector>

#include "core/text_stream.h"

using Cell = std::string;
using Row = std::vector<Cell>;
using Table = std::vector<Row>;

// The stream the engines append their report text to; only the engines and
// the report builder touch it.
extern TextStream engineOutput;
