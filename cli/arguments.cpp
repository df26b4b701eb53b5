#include "cli/arguments.h"

#include <string_view>

const char* const usageText =
    "usage: ambrel report    --tool stock|payments|plan [--lang ru|kk|en]\n"
    "                        [--format csv|table|html] [-o OUT.csv|OUT.html] FILE.tsv\n"
    "       ambrel normalize --tool stock|payments|plan [--lang ru|kk|en] [-o OUT.tsv] FILE.tsv\n"
    "       ambrel --help | --version\n";

const char* const helpText =
    "\n"
    "Commands:\n"
    "  report     the report of FILE: the CSV bytes that Export CSV writes, with\n"
    "             --format table an aligned table for the terminal, with --format\n"
    "             html one page to view or print, with the cards and the timeline\n"
    "  normalize  FILE checked and written as Save TSV writes it\n"
    "Options:\n"
    "  --tool     the tool whose data FILE holds\n"
    "  --lang     language of titles and messages (default: the user's language)\n"
    "  -o OUT     save to OUT (.csv or .html for report, .tsv for normalize), not to\n"
    "             standard output\n"
    "Exit status: 0 done, 1 FILE or OUT refused (the message is on standard error),\n"
    "2 a command line that cannot be run.\n";

namespace {

[[noreturn]] void refuse(std::string problem) { throw UsageError{std::move(problem)}; }

ToolKind toolNamed(std::string_view name) {
    if (name == "stock") return ToolKind::Stock;
    if (name == "payments") return ToolKind::Payments;
    if (name == "plan") return ToolKind::Plan;
    refuse("unknown tool '" + std::string(name) + "'");
}

Language languageNamed(std::string_view name) {
    if (name == "ru") return Language::Russian;
    if (name == "kk") return Language::Kazakh;
    if (name == "en") return Language::English;
    refuse("unknown language '" + std::string(name) + "'");
}

ReportFormat formatNamed(std::string_view name) {
    if (name == "csv") return ReportFormat::Csv;
    if (name == "table") return ReportFormat::Table;
    if (name == "html") return ReportFormat::Html;
    refuse("unknown format '" + std::string(name) + "'");
}

}  // namespace

Invocation parseArguments(const std::vector<std::string>& args) {
    Invocation invocation;
    if (args.empty()) refuse("no command given");
    const std::string& command = args[0];
    if (command == "--help" || command == "--version") {
        if (args.size() > 1) refuse("'" + command + "' takes no arguments");
        invocation.command = command == "--help" ? Command::Help : Command::Version;
        return invocation;
    }
    if (command == "report") {
        invocation.command = Command::Report;
    } else if (command == "normalize") {
        invocation.command = Command::Normalize;
    } else {
        refuse("unknown command '" + command + "'");
    }

    bool haveTool = false, haveLanguage = false, haveFormat = false, haveOutput = false;
    bool haveInput = false, optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string argument = args[i];
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            if (haveInput) refuse("more than one input file");
            invocation.inputPath = argument;
            haveInput = true;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help") {
            invocation.command = Command::Help;
            return invocation;
        }
        // An option's value follows it, or is joined to it by "=".
        std::string value;
        bool joined = false;
        if (std::size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument.resize(equals);
            joined = true;
        }
        auto takeValue = [&](bool& seen) {
            if (seen) refuse("option '" + argument + "' given twice");
            seen = true;
            if (joined) return value;
            if (i + 1 >= args.size()) refuse("option '" + argument + "' needs a value");
            return args[++i];
        };
        if (argument == "--tool") {
            invocation.tool = toolNamed(takeValue(haveTool));
        } else if (argument == "--lang") {
            invocation.language = languageNamed(takeValue(haveLanguage));
        } else if (argument == "--format" && invocation.command == Command::Report) {
            invocation.format = formatNamed(takeValue(haveFormat));
        } else if (argument == "-o") {
            invocation.outputPath = takeValue(haveOutput);
        } else {
            refuse("unknown option '" + argument + "'");
        }
    }
    if (!haveTool) refuse("--tool is required");
    if (!haveInput) refuse("no input file given");
    if (haveOutput && invocation.format == ReportFormat::Table) {
        refuse("the table format is for the terminal; use --format csv or html with -o");
    }
    return invocation;
}
