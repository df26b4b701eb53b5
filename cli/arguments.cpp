#include "cli/arguments.h"

#include <string_view>

const char* const usageText =
    "usage: ambrel report    --tool stock|payments|plan [--lang ru|kk|en]\n"
    "                        [--format csv|table|html] [-o OUT.csv|OUT.html] FILE.tsv\n"
    "       ambrel normalize --tool stock|payments|plan [--lang ru|kk|en] [-o OUT.tsv] FILE.tsv\n"
    "       ambrel import    --tool stock|payments|plan [--lang ru|kk|en] [--safety-days N]\n"
    "                        [--encoding utf-8|utf-16le|utf-16be|windows-1251]\n"
    "                        [--separator tab|semicolon|comma] [--header auto|yes|no]\n"
    "                        [-o OUT.tsv] (FILE | --invoices FILE --payments FILE)\n"
    "       ambrel --help | --version\n";

const char* const helpText =
    "\n"
    "Commands:\n"
    "  report     the report of FILE: the CSV bytes that Export CSV writes, with\n"
    "             --format table an aligned table for the terminal, with --format\n"
    "             html one page to view or print, with the cards and the timeline\n"
    "  normalize  FILE checked and written as Save TSV writes it\n"
    "  import     a sheet saved by a spreadsheet as CSV or text (header row, quoted\n"
    "             cells, numbers as shown, UTF-8, UTF-16 or Windows-1251) written\n"
    "             as Save TSV writes it\n"
    "Options:\n"
    "  --tool     the tool whose data FILE holds\n"
    "  --lang     language of titles and messages (default: the user's language)\n"
    "  -o OUT     save to OUT (.csv or .html for report, .tsv for normalize and import),\n"
    "             not to standard output\n"
    "  --safety-days  stock import: the safety days, else a first row with one number\n"
    "  --encoding, --separator, --header  import: instead of what the file shows\n"
    "  --invoices, --payments  payments import from two sheets: invoice ID and amount;\n"
    "             payment ID, invoice ID and amount (else one sheet whose rows start\n"
    "             with I or P)\n"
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

TextEncoding encodingNamed(std::string_view name) {
    if (name == "utf-8") return TextEncoding::Utf8;
    if (name == "utf-16le") return TextEncoding::Utf16Le;
    if (name == "utf-16be") return TextEncoding::Utf16Be;
    if (name == "windows-1251") return TextEncoding::Windows1251;
    refuse("unknown encoding '" + std::string(name) + "'");
}

char separatorNamed(std::string_view name) {
    if (name == "tab") return '\t';
    if (name == "semicolon") return ';';
    if (name == "comma") return ',';
    refuse("unknown separator '" + std::string(name) + "'");
}

HeaderChoice headerNamed(std::string_view name) {
    if (name == "auto") return HeaderChoice::Auto;
    if (name == "yes") return HeaderChoice::Yes;
    if (name == "no") return HeaderChoice::No;
    refuse("unknown header choice '" + std::string(name) + "'");
}

// Import reads one sheet, or for payments two.
void checkImportInputs(const Invocation& invocation, bool haveInput, bool haveInvoices,
                       bool havePayments) {
    const bool twoSheets = haveInvoices || havePayments;
    if (twoSheets && invocation.tool != ToolKind::Payments) {
        refuse("--invoices and --payments are for --tool payments");
    }
    if (twoSheets && haveInput) refuse("give FILE or --invoices and --payments, not both");
    if (haveInvoices != havePayments) {
        refuse("--invoices and --payments go together");
    }
    if (!twoSheets && !haveInput) refuse("no input file given");
    if (invocation.import.safetyDays && invocation.tool != ToolKind::Stock) {
        refuse("--safety-days is for --tool stock");
    }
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
    } else if (command == "import") {
        invocation.command = Command::Import;
    } else {
        refuse("unknown command '" + command + "'");
    }

    bool haveTool = false, haveLanguage = false, haveFormat = false, haveOutput = false;
    bool haveInput = false, optionsEnded = false;
    bool haveSafetyDays = false, haveEncoding = false, haveSeparator = false, haveHeader = false;
    bool haveInvoices = false, havePayments = false;
    const bool importing = invocation.command == Command::Import;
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
        } else if (argument == "--safety-days" && importing) {
            invocation.import.safetyDays = takeValue(haveSafetyDays);
        } else if (argument == "--encoding" && importing) {
            invocation.import.encoding = encodingNamed(takeValue(haveEncoding));
        } else if (argument == "--separator" && importing) {
            invocation.import.separator = separatorNamed(takeValue(haveSeparator));
        } else if (argument == "--header" && importing) {
            invocation.import.header = headerNamed(takeValue(haveHeader));
        } else if (argument == "--invoices" && importing) {
            invocation.invoicesPath = takeValue(haveInvoices);
        } else if (argument == "--payments" && importing) {
            invocation.paymentsPath = takeValue(havePayments);
        } else {
            refuse("unknown option '" + argument + "'");
        }
    }
    if (!haveTool) refuse("--tool is required");
    if (importing) {
        checkImportInputs(invocation, haveInput, haveInvoices, havePayments);
    } else if (!haveInput) {
        refuse("no input file given");
    }
    if (haveOutput && invocation.format == ReportFormat::Table) {
        refuse("the table format is for the terminal; use --format csv or html with -o");
    }
    return invocation;
}
