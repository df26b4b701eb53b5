#pragma once
// The lines of a spreadsheet's CSV or text export, cut into cells the way
// spreadsheets quote them (RFC 4180): a cell in double quotes may hold the
// separator and doubled quotes. A quoted line break is refused, because no
// cell of a table can hold one; so every row is one line of the text.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The cells of one line, untrimmed.
using CsvCells = std::vector<std::string_view>;

// Where and why the quoting of a text is refused; row and column are 1-based.
struct CsvFault {
    enum class Kind { LineBreakInQuotes, Quote } kind;
    std::size_t row;
    std::size_t column;
};

class CsvRows {
  public:
    CsvRows(std::string_view text, char separator) : text_(text), separator_(separator) {}
    // Reads the cells of the next non-empty line, untrimmed, as views into the
    // text or into this reader that stay valid until the next call; false
    // after the last line. Throws CsvFault, with the cells before the fault read.
    bool next(CsvCells& cells);
    // The 1-based line number of the row last read.
    std::size_t row() const { return row_; }
    // The offset in the text where the next row starts.
    std::size_t position() const { return position_; }

  private:
    void skipEmptyRows();
    std::size_t quotedCell(std::string_view line, std::size_t start, std::string_view& cell,
                           std::size_t column);

    std::string_view text_;
    char separator_;
    std::size_t position_ = 0;
    std::size_t row_ = 0;
    bool lastLineUnended_ = false;
    std::deque<std::string> unescaped_;  // quoted cells with doubled quotes, of this line
};
