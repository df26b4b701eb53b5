#pragma once
// Why a workbook, or a part of it, cannot be read, and where: a value the
// importer turns into the user's words.
#include <cstddef>
#include <optional>
#include <string>

enum class WorkbookProblem {
    NotAWorkbook,            // a ZIP archive holding no spreadsheet
    DamagedArchive,          // directory, headers or compressed data do not hold together
    ChecksumMismatch,        // an entry's data differ from its CRC-32
    TruncatedEntry,          // an entry's data end before they should
    EncryptedEntry,          // a password protects an entry
    UnsupportedCompression,  // neither stored nor deflated
    UnsafePath,              // an entry path with "..", a drive letter or a leading slash
    TooManyEntries,          // more entries than a workbook needs
    FileTooLarge,            // the file itself is over its limit
    PartTooLarge,            // one part inflates past its limit
    BookTooLarge,            // the parts read inflate past the book's limit
    MissingPart,             // a part the book names is not in the archive
    MalformedXml,            // a part is no well-formed XML
    XmlTooComplex,           // nesting or node count past what a sheet needs
    SheetTooLarge,           // the cells of a sheet take more than a sheet may
    BadCellReference,        // a cell or row names no place on the sheet
    BadCellValue,            // a stored value does not read as its type says
};

struct WorkbookRefusal {
    WorkbookProblem problem;
    std::string part = {};                   // the archive entry, when one is concerned
    std::string sheet = {};                  // the sheet, when one is concerned
    std::size_t row = 0;                     // from 1; 0 when no row is concerned
    std::optional<std::size_t> column = {};  // from 0
    bool operator==(const WorkbookRefusal&) const = default;
};
