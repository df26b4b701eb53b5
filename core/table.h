#pragma once
// Plain value types that hold every table of the system: UTF-8 cells,
// rows of cells and tables of rows; and the read-only views of rows that the
// engines take, so they read a document's cells where they stand.
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Cell = std::string;
using Row = std::vector<Cell>;
using Table = std::vector<Row>;

using CellView = std::string_view;
using RowView = std::span<const CellView>;

// Views of rows, laid out one after the other in one buffer. The cells viewed
// must outlive it.
class TableView {
  public:
    explicit TableView(std::size_t cellCount = 0) { cells_.reserve(cellCount); }
    // Appends a row of the cells, led by the tag cell unless it is empty.
    void addRow(std::span<const Cell> cells, std::string_view tag = {});
    // Valid until the next addRow.
    std::span<const RowView> rows();

  private:
    std::vector<CellView> cells_;
    std::vector<std::size_t> rowEnds_;
    std::vector<RowView> rows_;
};

// The views of every row of the table.
TableView viewOf(const Table& table);
