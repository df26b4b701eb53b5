#pragma once
// Tables that people keep in spreadsheets, saved as CSV or text or as
// workbooks (.xlsx, .ods, told by their content), read into a document: the
// encoding, separator and header row are found in the file,
// numbers are read as the sheet shows them, and every row then passes the
// same row checks as a row of a TSV file. An import yields the whole
// document or fails with a user message naming the file, the sheet's row and
// column and the reason.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/spreadsheet_encoding.h"
#include "document/row_origins.h"
#include "document/spreadsheet_number.h"
#include "model/document.h"
#include "model/tool_rules.h"

struct SpreadsheetFile {
    std::u16string name;  // shown in the messages
    std::string_view bytes;
};

enum class HeaderChoice { Auto, Yes, No };

// What the user may say instead of letting the file decide.
struct ImportOptions {
    std::optional<TextEncoding> encoding = {};
    std::optional<char> separator = {};  // '\t', ';' or ','
    HeaderChoice header = HeaderChoice::Auto;
    // Else the numbers of the sheet settle it, or an ambiguous number is
    // refused with UnsettledDecimalMark.
    std::optional<DecimalMark> decimalMark = {};
    // Stock: given safety days win over a first row holding one number; the
    // fallback serves a file without such a row, which is refused without one.
    std::optional<Cell> safetyDays = {};
    std::optional<Cell> fallbackSafetyDays = {};
    // The sheet of a workbook, by name or as the Nth visible one (UTF-8);
    // without one the first visible sheet.
    std::optional<std::string> sheet = {};
    std::optional<std::string> invoicesSheet = {};
    std::optional<std::string> paymentsSheet = {};
};

// One sheet of the tool (or the two of payments), whether its safety days
// are the fallback's because the sheet has none, and where each row stood.
struct ImportedSheet {
    Document document;
    bool keptSafetyDays = false;
    std::vector<RowOrigins> origins = {};
};

// One sheet of the tool; payments rows start with their tag, I or P.
ImportedSheet importSheet(const ToolRules& rules, const SpreadsheetFile& file,
                          const ImportOptions& options);
// importSheet(...).document.
Document importSpreadsheet(const ToolRules& rules, const SpreadsheetFile& file,
                           const ImportOptions& options);

// The invoices (ID, amount) of a payments document, from one sheet: of a
// workbook the sheet options.invoicesSheet names, else the one named with the
// invoices table's title (as importPaymentsBook takes it), else the first
// visible sheet.
ImportedSheet importInvoices(const ToolRules& rules, const SpreadsheetFile& invoices,
                             const ImportOptions& options);

// Payments from two sheets: invoices (ID, amount) and payments (ID, invoice ID, amount).
ImportedSheet importPayments(const ToolRules& rules, const SpreadsheetFile& invoices,
                             const SpreadsheetFile& payments, const ImportOptions& options);

// The rows a spreadsheet put on the clipboard (its text as UTF-8: tab
// separated, cells quoted as spreadsheets quote them), read into table
// `table` of pasted.document after its rows by the rules of a sheet: a title
// line and a header row passed over, columns by their titles, numbers as
// shown; pasted.origins gets each row's line. Each line must hold exactly the
// table's cells; the apostrophe a copy puts before a cell that would run as a
// formula is dropped. Refusals name the clipboard's line; an ambiguous number
// without a mark is refused with UnsettledDecimalMark.
void readPastedRows(const ToolRules& rules, int table, std::string_view text,
                    std::optional<DecimalMark> decimalMark, ImportedSheet& pasted);

// Payments from the two sheets of one workbook: those named with the tables'
// titles in any of the three languages, in any letter case, else the first
// two visible sheets.
ImportedSheet importPaymentsBook(const ToolRules& rules, const SpreadsheetFile& book,
                                 const ImportOptions& options);

// A file the window opens: as importSheet, but a payments workbook
// gives its titled sheets, else a first sheet with a tag column, else its
// first two visible sheets.
ImportedSheet importOpenedFile(const ToolRules& rules, const SpreadsheetFile& file,
                               const ImportOptions& options);
