#pragma once
// The command line of the ambrel program, parsed into what to run.
#include <optional>
#include <string>
#include <vector>

#include "document/spreadsheet_import.h"
#include "model/document.h"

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
};

// A command line the program cannot run; problem says why, in English.
struct UsageError {
    std::string problem;
};

// args are the UTF-8 arguments after the program name. Throws UsageError.
Invocation parseArguments(const std::vector<std::string>& args);

extern const char* const usageText;
// What --help adds below the usage text.
extern const char* const helpText;
