#pragma once
// The command line of the ambrel program, parsed into what to run.
#include <optional>
#include <string>
#include <vector>

#include "document/spreadsheet_import.h"
#include "model/document.h"
#include "text/text_table.h"

enum class Command { Report, Normalize, Import, Help, Version };
enum class ReportFormat { Csv, Table, Html };

struct Invocation {
    Command command = Command::Help;
    ToolKind tool = ToolKind::Stock;
    std::optional<Language> language;  // empty: the user's own language
    ReportFormat format = ReportFormat::Csv;
    std::string outputPath;  // UTF-8; empty: standard output
    std::string inputPath;   // UTF-8
    // import: what the user says instead of the file, and payments from two files
    ImportOptions import;
    std::string invoicesPath;
    std::string paymentsPath;
    // import: bank statements whose incoming payments follow the invoices
    std::vector<std::string> statementPaths;
    bool roundTiyn = false;
};

// A command line the program cannot run: the text of the problem and the
// argument it names, if any, told in the user's language when shown.
struct UsageError {
    TextId problem;
    std::string detail;
};

// args are the UTF-8 arguments after the program name. Throws UsageError.
Invocation parseArguments(const std::vector<std::string>& args);

// The language a --lang anywhere before "--" names, for the texts of usage
// errors and help; empty when there is none or it names no language.
std::optional<Language> chosenLanguage(const std::vector<std::string>& args);

// The usage lines, and what --help adds below them, in the language.
std::string usageText(Language language);
std::string helpText(Language language);
// "ambrel: " and the problem, then the usage lines, in the language.
std::string usageErrorText(Language language, const UsageError& error);
