/*
 * Moves a cursor through the text line by line and cuts each line into views. Plain cells point
 * into the text; cells with doubled quotes are rebuilt in unescaped_, a deque, so adding one does
 * not move the strings that earlier views point to. The cursor and row number advance before the
 * cells are cut, so a fault carries the number of its own line.
 */
#include "document/csv_rows.h"

#include "document/empty_lines.h"

// Row numbers count the empty lines too.
void CsvRows::skipEmptyRows() { position_ = skipEmptyLines(text_, position_, row_); }

bool CsvRows::next(CsvCells& cells) {
    skipEmptyRows();
    if (position_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', position_);
    lastLineUnended_ = end == std::string_view::npos;
    if (lastLineUnended_) end = text_.size();
    std::string_view line = text_.substr(position_, end - position_);
    position_ = lastLineUnended_ ? end : end + 1;
    ++row_;
    if (line.ends_with('\r')) line.remove_suffix(1);

    cells.clear();
    unescaped_.clear();
    // Each step skips the separator just found, so a line ending in one yields a last empty cell:
    // "a;" read with ';' gives "a" and "".
    for (std::size_t start = 0;; ++start) {
        std::string_view& cell = cells.emplace_back();
        if (start < line.size() && line[start] == '"') {
            start = quotedCell(line, start, cell, cells.size());
            if (start == line.size()) return true;
            if (line[start] != separator_) {
                throw CsvFault{CsvFault::Kind::Quote, row_, cells.size()};
            }
        } else {
            const std::size_t separator = line.find(separator_, start);
            // Without a separator the count is larger than the rest of the line, and substr stops
            // at its end.
            cell = line.substr(start, separator - start);
            if (separator == std::string_view::npos) return true;
            start = separator;
        }
    }
}

// Reads the quoted cell that starts at start; returns the position after its
// closing quote.
std::size_t CsvRows::quotedCell(std::string_view line, std::size_t start, std::string_view& cell,
                                std::size_t column) {
    // Stays null until a doubled quote is met. For "a""b" the first pass stores a and one quote,
    // the second adds b, and the cell becomes a"b.
    std::string* doubled = nullptr;
    for (std::size_t i = start + 1;;) {
        const std::size_t quote = line.find('"', i);
        if (quote == std::string_view::npos) {
            // The quote goes on past the end of the line, unless the text ends here.
            throw CsvFault{
                lastLineUnended_ ? CsvFault::Kind::Quote : CsvFault::Kind::LineBreakInQuotes, row_,
                column};
        }
        const bool doubledQuote = quote + 1 < line.size() && line[quote + 1] == '"';
        if (!doubledQuote && doubled == nullptr) {
            cell = line.substr(start + 1, quote - start - 1);
        } else {
            if (doubled == nullptr) doubled = &unescaped_.emplace_back();
            doubled->append(line.substr(i, quote - i));
            if (doubledQuote) doubled->push_back('"');
            // The view is taken again after each append, which may move the string's buffer.
            cell = *doubled;
        }
        if (doubledQuote) {
            i = quote + 2;
            continue;
        }
        if (cell.find('\r') != std::string_view::npos) {
            throw CsvFault{CsvFault::Kind::LineBreakInQuotes, row_, column};
        }
        return quote + 1;
    }
}
