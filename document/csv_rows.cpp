#include "document/csv_rows.h"

bool CsvRows::next(Row& cells) {
    if (position_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', position_);
    lastLineUnended_ = end == std::string_view::npos;
    if (lastLineUnended_) end = text_.size();
    std::string_view line = text_.substr(position_, end - position_);
    position_ = end + 1;
    ++row_;
    if (line.ends_with('\r')) line.remove_suffix(1);

    cells.clear();
    std::size_t start = 0;
    while (true) {
        Cell& cell = cells.emplace_back();
        if (start < line.size() && line[start] == '"') {
            start = quotedCell(line, start, cell, cells.size());
            if (start == line.size()) return true;
            if (line[start] != separator_) {
                throw CsvFault{CsvFault::Kind::Quote, row_, cells.size()};
            }
        } else {
            const std::size_t separator = line.find(separator_, start);
            cell.assign(line.substr(start, separator - start));
            if (separator == std::string_view::npos) return true;
            start = separator;
        }
        ++start;
    }
}

// Reads the quoted cell that starts at start; returns the position after its
// closing quote.
std::size_t CsvRows::quotedCell(std::string_view line, std::size_t start, Cell& cell,
                                std::size_t column) const {
    for (std::size_t i = start + 1;;) {
        const std::size_t quote = line.find('"', i);
        if (quote == std::string_view::npos) {
            // The quote goes on past the end of the line, unless the text ends here.
            throw CsvFault{
                lastLineUnended_ ? CsvFault::Kind::Quote : CsvFault::Kind::LineBreakInQuotes, row_,
                column};
        }
        cell.append(line.substr(i, quote - i));
        if (quote + 1 < line.size() && line[quote + 1] == '"') {
            cell.push_back('"');
            i = quote + 2;
            continue;
        }
        if (cell.find('\r') != Cell::npos) {
            throw CsvFault{CsvFault::Kind::LineBreakInQuotes, row_, column};
        }
        return quote + 1;
    }
}
