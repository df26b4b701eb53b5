/*
 * Flattens rows into one run of cell views plus the end offset of each row: ends 3 and 5 mean
 * cells 0 to 2 and 3 to 4.
 */
#include "core/table.h"

void TableView::addRow(std::span<const Cell> cells, std::string_view tag) {
    if (!tag.empty()) cells_.push_back(tag);
    cells_.insert(cells_.end(), cells.begin(), cells.end());
    rowEnds_.push_back(cells_.size());
}

// Spans are cut only on request, since a growing cells_ may move its buffer.
std::span<const RowView> TableView::rows() {
    rows_.clear();
    rows_.reserve(rowEnds_.size());
    std::size_t start = 0;
    for (const std::size_t end : rowEnds_) {
        rows_.emplace_back(cells_.data() + start, end - start);
        start = end;
    }
    return rows_;
}

TableView viewOf(const Table& table) {
    std::size_t cellCount = 0;
    for (const Row& row : table) cellCount += row.size();
    TableView view(cellCount);
    for (const Row& row : table) view.addRow(row);
    return view;
}
