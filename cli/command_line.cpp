#include "cli/command_line.h"

#include <exception>
#include <stdexcept>
#include <string_view>

#include "cli/arguments.h"
#include "cli/output_file.h"
#include "cli/report_table.h"
#include "cli/user_language.h"
#include "codec/text_encoding.h"
#include "document/decimal_mark.h"
#include "document/file_store.h"
#include "document/html_writer.h"
#include "document/imported_file.h"
#include "document/spreadsheet_import.h"
#include "document/text_format.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"
#include "document/writers.h"
#include "session/session.h"
#include "statement/statement_addition.h"
#include "statement/statement_messages.h"
#include "statement/statement_refusal.h"
#include "text/text_table.h"
#include "workbook/workbook.h"

namespace {

// AMBREL_VERSION_TEXT comes from the build.
constexpr std::string_view versionText = "ambrel " AMBREL_VERSION_TEXT "\n";

// The extension a saved file must have.
std::u16string_view outputExtension(const Invocation& invocation) {
    if (invocation.command != Command::Report) return u".tsv";
    return invocation.format == ReportFormat::Html ? u".html" : u".csv";
}

// The files the command reads: one, or an import's two payments sheets, or
// its invoices and statements.
std::vector<std::string> inputsOf(const Invocation& invocation) {
    if (invocation.invoicesPath.empty()) return {invocation.inputPath};
    std::vector<std::string> inputs{invocation.invoicesPath};
    if (!invocation.paymentsPath.empty()) inputs.push_back(invocation.paymentsPath);
    inputs.insert(inputs.end(), invocation.statementPaths.begin(), invocation.statementPaths.end());
    return inputs;
}

// A sheet's bytes and the name its messages show.
struct SheetFile {
    std::u16string path;
    std::string bytes;
    SpreadsheetFile sheet() const { return {fileNameOf(path), bytes}; }
};

// A file that cannot be read is told what is wrong with it, under its name.
SheetFile readSheet(const std::string& path) {
    SheetFile file{pathArgument(path, RefusalRule::FileName), {}};
    file.bytes = readImportedFile(file.path);
    return file;
}

// A statement's refusal with the name of its file, told at the end of the run.
struct StatementFileRefusal {
    StatementRefusal refusal;
    std::u16string file;
};

// A workbook has no encoding or separator to choose, a text sheet no sheets.
void checkSheetOptions(const SheetFile& file, const ImportOptions& options,
                       const std::optional<std::string>& sheet, const char* sheetOption) {
    if (looksLikeWorkbook(file.bytes)) {
        if (options.encoding) throw UsageError{TextId::UsageNotForWorkbook, "--encoding"};
        if (options.separator) throw UsageError{TextId::UsageNotForWorkbook, "--separator"};
    } else if (sheet) {
        throw UsageError{TextId::UsageOnlyForWorkbook, sheetOption};
    }
}

// The invoices the statements' payments follow: the tools' own file keeps its
// payments too; any other file is a sheet or a workbook of invoices.
ImportedSheet statementInvoices(const ToolRules& rules, const Invocation& invocation) {
    const SheetFile invoices = readSheet(invocation.invoicesPath);
    checkSheetOptions(invoices, invocation.import, invocation.import.invoicesSheet,
                      "--invoices-sheet");
    if (endsWithExtension(invoices.path, u".tsv")) {
        return {.document = TsvReader::parse(rules, invoices.bytes)};
    }
    return importInvoices(rules, invoices.sheet(), invocation.import);
}

// Each statement's incoming payments after those before them; notes gets a
// line per statement of what it brought.
ImportedSheet withStatements(const Session& session, const Invocation& invocation,
                             std::string& notes) {
    ImportedSheet imported = statementInvoices(session.rules(), invocation);
    Document& document = imported.document;
    for (const std::string& path : invocation.statementPaths) {
        const SheetFile statement = readSheet(path);
        const std::u16string name = fileNameOf(statement.path);
        try {
            const StatementPayments payments = statementPaymentsFor(document, statement.bytes);
            StatementAddition addition =
                addStatementPayments(std::move(document), payments, invocation.roundTiyn);
            document = std::move(addition.document);
            std::u16string line = name;
            for (const std::u16string& part : statementSummary(addition, session.language())) {
                line += (line == name ? u": " : u"; ") + part;
            }
            notes += utf16ToUtf8(line) + "\n";
        } catch (const StatementRefusal& refusal) {
            throw StatementFileRefusal{refusal, name};
        }
    }
    return imported;
}

ImportedSheet importedSheet(const Session& session, const Invocation& invocation,
                            std::string& notes) {
    if (!invocation.statementPaths.empty()) return withStatements(session, invocation, notes);
    const ToolRules& rules = session.rules();
    const ImportOptions& options = invocation.import;
    if (invocation.invoicesPath.empty()) {
        const SheetFile file = readSheet(invocation.inputPath);
        checkSheetOptions(file, options, options.sheet, "--sheet");
        return importSheet(rules, file.sheet(), options);
    }
    const SheetFile invoices = readSheet(invocation.invoicesPath);
    checkSheetOptions(invoices, options, options.invoicesSheet, "--invoices-sheet");
    // One workbook for both tables, its sheets not named: those of the tables' titles.
    if (invocation.invoicesPath == invocation.paymentsPath && looksLikeWorkbook(invoices.bytes) &&
        !options.invoicesSheet && !options.paymentsSheet) {
        return importPaymentsBook(rules, invoices.sheet(), options);
    }
    const SheetFile payments = readSheet(invocation.paymentsPath);
    checkSheetOptions(payments, options, options.paymentsSheet, "--payments-sheet");
    return importPayments(rules, invoices.sheet(), payments.sheet(), options);
}

std::string produce(const Invocation& invocation, Session& session, std::string& notes) {
    const bool import = invocation.command == Command::Import;
    const std::u16string inputPath =
        pathArgument(invocation.inputPath, import ? RefusalRule::FileName : RefusalRule::Read);
    if (import) {
        session.import(importedSheet(session, invocation, notes), fileNameOf(inputPath));
    } else {
        session.load(FileStore::readAll(inputPath), inputPath, false);
    }
    const Document& document = session.document();
    const Report& report = session.report();
    if (invocation.command != Command::Report) return TsvWriter::write(session.rules(), document);
    switch (invocation.format) {
        case ReportFormat::Table:
            return formatReportTable(session.rules(), session.language(), report);
        case ReportFormat::Html:
            return HtmlWriter::write(session.rules(), session.language(), document, report,
                                     fileNameOf(inputPath));
        case ReportFormat::Csv:
            break;
    }
    return CsvWriter::write(session.profile(), report);
}

CommandResult run(const Invocation& invocation, Language language) {
    CommandResult result;
    result.language = language;
    Session session(invocation.tool, language);
    const auto told = [&](const Refusal& refusal) {
        return utf16ToUtf8(refusalText(refusal, invocation.tool, language)) + "\n";
    };
    try {
        std::u16string target;
        if (!invocation.outputPath.empty()) {
            target = checkedOutputPath(invocation.outputPath, outputExtension(invocation),
                                       inputsOf(invocation));
        }
        std::string notes;
        std::string bytes = produce(invocation, session, notes);
        if (target.empty()) {
            result.out = std::move(bytes);
        } else {
            FileStore::saveAtomically(target, bytes);
        }
        result.err = std::move(notes);
    } catch (const UsageError& error) {
        result.status = 2;
        result.err = usageErrorText(language, error);
    } catch (const UnsettledDecimalMark& unsettled) {
        result.status = 1;
        result.err = told(unsettled.refusal);
    } catch (const Refusal& refusal) {
        result.status = 1;
        result.err = told(refusal);
    } catch (const StatementFileRefusal& statement) {
        result.status = 1;
        result.err =
            utf16ToUtf8(statementRefusalText(statement.refusal, statement.file, language)) + "\n";
    } catch (const std::logic_error&) {
        result.status = 1;
        result.err = utf16ToUtf8(text(language, TextId::ProgramFault)) + "\n";
    } catch (const std::exception&) {
        // As in the window: anything unexpected is shown as the generic message.
        result.status = 1;
        result.err = utf16ToUtf8(text(language, TextId::Invalid)) + "\n";
    }
    return result;
}

}  // namespace

CommandResult runCommandLine(const std::vector<std::string>& args) {
    // Usage errors are told in the language asked for, even when the rest of
    // the command line cannot be read.
    const Language told = chosenLanguage(args).value_or(userLanguage());
    Invocation invocation;
    try {
        invocation = parseArguments(args);
    } catch (const UsageError& error) {
        return {2, "", usageErrorText(told, error), told};
    }
    switch (invocation.command) {
        case Command::Help:
            return {0, usageText(told) + helpText(told), "", told};
        case Command::Version:
            return {0, std::string(versionText), "", told};
        default:
            break;
    }
    return run(invocation, invocation.language.value_or(userLanguage()));
}

std::string writeFailureMessage(Language language) {
    return utf16ToUtf8(text(language, TextId::Write)) + "\n";
}
