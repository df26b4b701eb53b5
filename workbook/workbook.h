#pragma once
// Workbooks as Excel and LibreOffice save them, Office Open XML (.xlsx) and
// OpenDocument (.ods), told apart by what the archive holds: the list of
// sheets, then the typed cells of a sheet, each with its row and column.
// Whatever the book cannot give is refused as a value with its place.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "workbook/inflate_entry.h"
#include "workbook/number_format.h"
#include "workbook/workbook_refusal.h"
#include "workbook/zip_archive.h"

enum class CellKind {
    Number,               // number: the stored value
    Text,                 // text: UTF-8
    Boolean,              // number: 0 or 1
    Error,                // text: as the sheet shows it, "#N/A"
    Date,                 // a date or time; text: as stored in an OpenDocument book
    FormulaWithoutValue,  // a formula saved without the value it gives
};

// A text is a view of the book's shared strings or of the sheet's own texts,
// so a string shared by many cells is kept once.
struct WorkbookCell {
    std::size_t column = 0;  // from 0
    CellKind kind = CellKind::Text;
    double number = 0;
    std::string_view text = {};
    std::size_t zeroPadding = 0;  // digits a 000… format pads a whole number to
    bool operator==(const WorkbookCell&) const = default;
};

// A row holding something; cells that hold nothing are left out.
struct WorkbookRow {
    std::size_t number = 0;  // from 1, as the sheet shows it
    std::vector<WorkbookCell> cells;
    bool operator==(const WorkbookRow&) const = default;
};

// Its cells view its texts, which stay where they are when the sheet moves;
// a copy would view the original's, so there is none.
struct Sheet {
    std::string name;
    std::vector<WorkbookRow> rows;
    std::deque<std::string> texts = {};  // the cells' texts that are no shared strings
    Sheet() = default;
    Sheet(Sheet&&) = default;
    Sheet& operator=(Sheet&&) = default;
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
};

struct SheetEntry {
    std::string name;
    bool hidden = false;
    std::string part;  // xlsx: the sheet's part; ods: empty, all sheets are in content.xml
};

enum class WorkbookFormat { Xlsx, Ods };

// Styles by name and the zero padding of each; a later one of a name wins.
using NamedPaddings = std::vector<std::pair<std::string, std::size_t>>;

// An opened book: the archive (over the caller's bytes, which must outlive
// it), its sheets in the book's order and what the cells of any sheet refer
// to; the sheets read from it view its shared strings, so it must outlive
// them. Reading a sheet spends from the book's inflate budget. Its shared
// strings view its own buffer, which stays where it is when the book moves;
// a copy would view the original's, so there is none.
struct Workbook {
    WorkbookFormat format = WorkbookFormat::Xlsx;
    ZipArchive archive;
    InflateBudget budget;
    std::vector<SheetEntry> sheets;
    std::vector<char> sharedText;                 // xlsx: every shared string, one after another
    std::vector<std::string_view> sharedStrings;  // xlsx: each a view of sharedText
    std::vector<NumberFormat> cellFormats;        // xlsx: by style index
    std::string content;                          // ods: content.xml
    NamedPaddings paddedNumberStyles;             // ods: the 0… formats of styles.xml
    Workbook() = default;
    Workbook(Workbook&&) = default;
    Workbook& operator=(Workbook&&) = default;
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;
};

template <typename T>
using WorkbookRead = std::variant<T, WorkbookRefusal>;

// True when the bytes are a ZIP archive, as every workbook is; anything else
// is left to the text readers.
bool looksLikeWorkbook(std::string_view bytes);

WorkbookRead<Workbook> openWorkbook(std::string_view bytes);

WorkbookRead<Sheet> readSheet(Workbook& book, std::size_t index);
