#include "document/separator_detection.h"

#include "core/field_rules.h"
#include "document/csv_rows.h"

namespace {

// The first rows decide: a sheet is consistent, and this bounds the work on
// large files. Rows are looked at up to both limits, and past the bytes until
// one row has something in it.
constexpr std::size_t rowsLookedAt = 100;
constexpr std::size_t bytesLookedAt = 65536;

// How well a separator cuts the rows: into the expected counts, at all, and
// how many rows have something in them.
struct Cut {
    std::size_t fitting = 0;
    std::size_t split = 0;
    std::size_t filled = 0;

    bool betterThan(const Cut& other) const {
        return fitting != other.fitting ? fitting > other.fitting : split > other.split;
    }
};

Cut cutWith(std::string_view text, char separator, std::size_t fewest, std::size_t most) {
    CsvRows rows(text, separator);
    CsvCells cells;
    Cut cut;
    bool firstRow = true;
    while (cut.filled < rowsLookedAt && (cut.filled == 0 || rows.position() < bytesLookedAt)) {
        try {
            if (!rows.next(cells)) break;
        } catch (const CsvFault&) {
            continue;  // the import names the fault; the other rows still tell
        }
        const std::size_t width = filledWidth(cells);
        if (width == 0) continue;
        // A first row of one cell may be the safety days.
        const bool lone = firstRow && width == 1;
        firstRow = false;
        if (lone) continue;
        ++cut.filled;
        if (width >= 2) ++cut.split;
        if (width >= fewest && width <= most) ++cut.fitting;
    }
    return cut;
}

}  // namespace

std::size_t filledWidth(const CsvCells& cells) {
    std::size_t width = cells.size();
    while (width > 0 && trimmedView(cells[width - 1]).empty()) --width;
    return width;
}

std::optional<char> detectSeparator(std::string_view text, std::size_t fewest, std::size_t most) {
    char best = '\t';
    Cut bestCut;
    bool anythingFilled = false;
    for (const char separator : {'\t', ';', ','}) {
        const Cut cut = cutWith(text, separator, fewest, most);
        anythingFilled = anythingFilled || cut.filled > 0;
        if (cut.betterThan(bestCut)) {
            best = separator;
            bestCut = cut;
        }
    }
    if (bestCut.split == 0 && anythingFilled) return std::nullopt;
    return best;
}
