#pragma once
// Plain value types that hold every table of the system: UTF-8 cells,
// rows of cells and tables of rows.
#include <sstream>
#include <string>
#include <vector>

using Cell = std::string;
using Row = std::vector<Cell>;
using Table = std::vector<Row>;

// The stream the engines append their report text to; only the engines and
// the report builder touch it.
extern std::ostringstream engineOutput;
