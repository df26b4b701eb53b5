#pragma once
// Every fixed text the user sees, in Russian, Kazakh and English, by id.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/document.h"

// The separator between a caption and its detail in every language: three
// spaces, U+00B7, three spaces.
inline constexpr char16_t detailSeparator[] = u"   \u00B7   ";

// A new text gets its id here, in the group it belongs to (the catalogue's
// 52 stay first and unchanged), and its row at the same place in
// text/text_table.cpp, in all three languages.
enum class TextId : unsigned char {
    // The catalogue: buttons, titles and labels, hints, status texts and
    // questions, error messages.
    New,
    Demo,
    Open,
    Save,
    Export,
    Add,
    Edit,
    Delete,
    Apply,
    Cancel,
    Safety,
    DaysLabel,
    StockLabel,
    InvoiceLabel,
    PaymentLabel,
    PlanLabel,
    DataType,
    CsvType,
    Gantt,
    StockHint,
    PaymentsHint,
    PlanHint,
    TableHint,
    CriticalKey,
    Empty,
    EditHint,
    Move,
    Duplicate,
    Predecessor,
    Days,
    Local,
    Sample,
    Loaded,
    Changed,
    Saved,
    Unsaved,
    ClearUnsaved,
    Confirm,
    Invalid,
    Read,
    Write,
    Limit,
    InvoiceFirst,
    LinkedInvoice,
    Numbers,
    Name,
    Id,
    Repeat,
    Conflict,
    Refs,
    Missing,
    Cycle,
    // The features beside the catalogue.
    // Spreadsheet import: where a refused cell is, and why.
    ImportRow,
    ImportColumn,
    ImportExtraColumn,
    ImportTagColumn,
    ImportNumber,
    ImportAmbiguousNumber,
    ImportMarkDisagrees,
    ImportHeaderDigits,
    ImportTitlePlace,
    ImportHiddenMark,
    ImportTag,
    ImportExtraCell,
    ImportCellText,
    ImportLineBreak,
    ImportQuote,
    ImportEncoding,
    ImportEncodingNamed,
    ImportDamagedUtf8,
    ImportSeparator,
    ImportSafetyDays,
    ImportNoRows,
    // A file other than the tools' own TSV file that cannot be read, and why;
    // a save that failed for a full disk.
    FileUnreadable,
    FileEmpty,
    FileTooLarge,
    FileLocked,
    FileName,
    DiskFull,
    // Workbooks: the sheet a refused cell is on, the cells that are no value a
    // table takes, and the books that are refused whole.
    ImportSheet,
    ImportFraction,
    ImportDate,
    ImportNotText,
    ImportBoolean,
    ImportErrorValue,
    ImportFormula,
    WorkbookDamaged,
    WorkbookEncrypted,
    WorkbookUnsafe,
    WorkbookTooLarge,
    WorkbookNotWorkbook,
    WorkbookNoSheet,
    WorkbookNoVisibleSheet,
    // The command line: an output that is its own input, the usage and its
    // problems (option names and values stay as they are typed).
    SameFile,
    UsageHeading,
    UsageHelp,
    UsageNoCommand,
    UsageUnknownCommand,
    UsageUnknownTool,
    UsageUnknownLanguage,
    UsageUnknownFormat,
    UsageUnknownEncoding,
    UsageUnknownSeparator,
    UsageUnknownDecimalMark,
    UsageUnknownHeader,
    UsageTwoSheetsTool,
    UsageTwoSheetsAndFile,
    UsageTwoSheetsTogether,
    UsageStatementTool,
    UsageStatementInvoices,
    UsageStatementAlone,
    UsageRoundTiyn,
    UsageSafetyDaysTool,
    UsageUnknownOption,
    UsageNoArguments,
    UsageOptionTwice,
    UsageNeedsValue,
    UsageNoTool,
    UsageNoInput,
    UsageExtraInput,
    UsageTableToFile,
    UsageOutputExtension,
    UsageNotForWorkbook,
    UsageOnlyForWorkbook,
    UsageSheetForFile,
    UsageSheetForTables,
    // The window: the spreadsheet files of the open dialog.
    SpreadsheetType,
    // The export dialog's page type and the page's line saying when it was made.
    HtmlType,
    MadeAt,
    // The open dialog's last type; the status after an import.
    AllFilesType,
    Imported,
    ImportKeptSafetyDays,
    // Copy, paste, undo and redo in the lists' menu (the shortcut is added by the menu).
    MenuCopy,
    MenuCopyTable,
    MenuAddRow,
    // F1's help box.
    HelpVersion,
    HelpKeys,
    HelpOtherTools,
    MenuPaste,
    MenuUndo,
    MenuRedo,
    // Plan's legend in high contrast, where the bars differ by shape, not colour.
    CriticalKeyByShape,
    // The line of the pasted text a refusal names; the reason follows on the next line.
    PasteLine,
    PasteCellCount,
    // A paste's own words where the importer's speak of a file and the command line.
    PasteDamagedText,
    PasteHeaderDigits,
    PasteLineBreak,
    ClipboardBusy,
    // A fault of the program itself, told instead of blaming the user's file.
    ProgramFault,
    // The one question of an import or paste whose numbers leave the decimal
    // mark open; its buttons are the cell's two readings and Cancel.
    DecimalMarkQuestion,
    // Bank statements: where a refused document stands, and why.
    StatementLine,
    StatementDocument,
    StatementNotStatement,
    StatementNoEncoding,
    StatementUnknownEncoding,
    StatementBadText,
    StatementCutShort,
    StatementBadAmount,
    StatementNoDirection,
    StatementNoAmount,
    StatementCurrency,
    StatementNoNumber,
    StatementBadDate,
    StatementDuplicateId,
    StatementTiyn,
    StatementRoundsToZero,
    StatementAmountRange,
    StatementTotal,
    StatementTotalOfAll,
    StatementNoInvoices,
    StatementTooManyPayments,
    // Bank statements: what an added statement brought.
    StatementAdded,
    StatementAlreadyThere,
    StatementAlreadyThereOne,
    StatementPassedOver,
    // Bank statements in the window: the open dialog's type, the status with
    // its shorter counts, the tiyn question and the other tools' refusal.
    StatementType,
    StatementStatus,
    StatementStatusAdded,
    StatementStatusAlreadyThere,
    StatementStatusPassedOver,
    StatementRoundTiyn,
    StatementElsewhere,
};

// The catalogue's texts are the first ids; textCount is one past the last id.
inline constexpr std::size_t catalogueTextCount = 52;
inline constexpr std::size_t textCount = static_cast<std::size_t>(TextId::StatementElsewhere) + 1;

// The text of id in language.
const std::u16string& text(Language language, TextId id);

// pattern with the values put in for its marks, "%1" for the first, "%2" for
// the second; a value goes in as it is, marks inside it included. For UTF-16
// texts and for UTF-8 ones that hold a command line's bytes.
template <class Char>
std::basic_string<Char> putValues(std::basic_string_view<Char> pattern,
                                  std::initializer_list<std::basic_string_view<Char>> values) {
    std::basic_string<Char> result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const Char next = i + 1 < pattern.size() ? pattern[i + 1] : Char{};
        const std::size_t number =
            next >= Char('1') && next <= Char('9') ? static_cast<std::size_t>(next - Char('0')) : 0;
        if (pattern[i] == Char('%') && number >= 1 && number <= values.size()) {
            result.append(values.begin()[number - 1]);
            ++i;
        } else {
            result.push_back(pattern[i]);
        }
    }
    return result;
}

// The text of id in language with the values put in.
std::u16string format(Language language, TextId id,
                      std::initializer_list<std::u16string_view> values);
