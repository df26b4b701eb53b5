#include "document/row_origins.h"

#include <optional>
#include <utility>

namespace {

std::size_t sheetColumnOf(const RowOrigins& origins, std::size_t column) {
    if (column < origins.sheetColumns.size()) return origins.sheetColumns[column];
    return origins.firstColumn + column;
}

// The place of the table's row, when it came from one of the origins.
std::optional<RefusalSource> sourceOf(std::span<const RowOrigins> origins, int table,
                                      std::size_t row, std::optional<std::size_t> column) {
    for (const RowOrigins& origin : origins) {
        if (origin.table != table || row < origin.firstRow) continue;
        const std::size_t index = row - origin.firstRow;
        if (index >= origin.lines.size()) continue;
        RefusalSource source{.kind = origin.kind,
                             .file = origin.file,
                             .sheet = origin.sheet,
                             .line = origin.lines[index]};
        // A pasted line is named without its column.
        if (column && origin.kind == RefusalSource::Kind::Sheet) {
            source.sheetColumn = sheetColumnOf(origin, *column);
        }
        return source;
    }
    return std::nullopt;
}

}  // namespace

Refusal withOrigin(Refusal refusal, std::span<const RowOrigins> origins) {
    if (refusal.source || !refusal.row) return refusal;
    refusal.source = sourceOf(origins, refusal.table, *refusal.row, refusal.column);
    // A value met twice, whose second row was there before: the first came from outside.
    if (!refusal.source && refusal.otherRow) {
        refusal.source = sourceOf(origins, refusal.table, *refusal.otherRow, refusal.column);
    }
    return refusal;
}
