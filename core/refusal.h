#pragma once
// A value refused by a rule, as data: which rule, and where the value stands.
// The checks throw it; it becomes the user's words only where a user is told
// (the window, the row editor, the command line).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/tool_limits.h"

enum class RefusalRule : unsigned char {
    // A file that cannot be read or written, or whose bytes are no data file.
    Read,
    Write,
    Invalid,
    // What is wrong with a file that is not the tools' own TSV file, where
    // the cause is known; the TSV file keeps the one "read" text for them.
    FileUnreadable,
    FileEmpty,
    FileTooLarge,
    FileLocked,  // open in another program that keeps others from reading it
    FileName,    // a name that cannot be converted
    DiskFull,    // a save of any file
    // The rules of the rows and of the tables.
    Limit,
    InvoiceFirst,
    LinkedInvoice,
    Numbers,  // with the range
    Name,
    Id,
    Repeat,
    Conflict,
    Refs,
    Missing,
    Cycle,
    // A spreadsheet's cells and the sheet as a whole.
    ImportNumber,
    ImportTag,
    ImportExtraCell,
    ImportCellText,
    ImportLineBreak,
    ImportQuote,
    ImportEncoding,
    ImportEncodingNamed,  // detail: the encoding the sheet is in, which cannot be read
    ImportDamagedUtf8,
    ImportHiddenMark,  // a cell that would show as something else
    ImportTitlePlace,  // otherColumn: the column whose title stands at this one's place
    ImportSeparator,
    ImportSafetyDays,
    ImportNoRows,
    ImportHeaderDigits,     // a first row of titles with a digit in a number column
    ImportAmbiguousNumber,  // detail: the digits the mark would group
    ImportMarkDisagrees,    // detail: the decimal mark the sheet settled, "," or "."
    // A workbook's cell that holds no value the column takes.
    ImportFraction,
    ImportDate,
    ImportNotText,
    ImportBoolean,
    ImportErrorValue,  // detail: the error as the book writes it ("#DIV/0!")
    ImportFormula,     // saved without its value
    // A workbook refused whole, or without the sheet asked for.
    WorkbookDamaged,
    WorkbookEncrypted,
    WorkbookUnsafe,
    WorkbookTooLarge,
    WorkbookNotWorkbook,
    // detail: the sheet asked for, else the table whose title names it;
    // sheets: the visible sheets there are.
    WorkbookNoSheet,
    WorkbookNoVisibleSheet,
    PasteCellCount,    // detail: the number of cells the pasted line has
    PasteDamagedText,  // a pasted line that is no well-formed text
    // An output that is its own input; a clipboard another program holds.
    SameFile,
    ClipboardBusy,
};

// Where a refused value came from when it came from outside the document.
struct RefusalSource {
    enum class Kind { Sheet, Clipboard };
    Kind kind;
    // The sheet's name as the user knows it; empty for the clipboard.
    std::u16string file = {};
    // The workbook's sheet (UTF-8 as the book names it); empty for a CSV or text file.
    std::string sheet = {};
    // The sheet's row or the clipboard's line, counted from 1; 0 for the whole sheet.
    std::size_t line = 0;
    // The sheet's column, counted from 0, where the rule is about one cell.
    std::optional<std::size_t> sheetColumn = std::nullopt;
    // That column holds the payments rows' tags.
    bool tagColumn = false;
};

struct Refusal {
    RefusalRule rule;
    // The input table (0 primary, 1 secondary), its row and column, where known.
    int table = -1;
    std::optional<std::size_t> row = std::nullopt;
    std::optional<std::size_t> column = std::nullopt;
    // Of a value met twice, the row of its first occurrence; row is the second.
    std::optional<std::size_t> otherRow = std::nullopt;
    // A second column of the table the rule names, where it names one.
    std::optional<std::size_t> otherColumn = std::nullopt;
    // The refused name or ID (UTF-8), shown under the text.
    std::optional<std::string> detail = std::nullopt;
    // The range a whole number must lie in, named after the text.
    std::optional<Range> range = std::nullopt;
    std::optional<RefusalSource> source = std::nullopt;
    // A workbook's sheet names the rule lists (UTF-8).
    std::vector<std::string> sheets = {};
};

// Throws the refusal of the rule, with no place.
[[noreturn]] inline void failWith(RefusalRule rule) { throw Refusal{.rule = rule}; }
