/*
 * Turns the UTF-8 arguments after the program name into an Invocation, or throws UsageError at the
 * first problem met. parseArguments reads the command, then walks the options once, passing values
 * from a fixed set to small functions that map a spelling to an enum or a character. Rules between
 * options wait until the walk is over, since options may come in any order; those of import are in
 * checkImportInputs and checkStatementInputs. chosenLanguage is a separate scan that does not
 * refuse anything, so a caller can pick the language of an error message even when parsing fails.
 */
#include "cli/arguments.h"

#include <string_view>

#include "codec/text_encoding.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace {

// The command syntax is the same in every language.
constexpr std::string_view synopsis =
    "  ambrel report    --tool stock|payments|plan [--lang ru|kk|en]\n"
    "                   [--format csv|table|html] [-o OUT.csv|OUT.html] FILE.tsv\n"
    "  ambrel normalize --tool stock|payments|plan [--lang ru|kk|en] [-o OUT.tsv] FILE.tsv\n"
    "  ambrel import    --tool stock|payments|plan [--lang ru|kk|en] [--safety-days N]\n"
    "                   [--encoding utf-8|utf-16le|utf-16be|windows-1251|\n"
    "                               koi8-r|cp866]\n"
    "                   [--separator tab|semicolon|comma] [--header auto|yes|no]\n"
    "                   [--decimal-mark comma|period] [--sheet SHEET]\n"
    "                   [-o OUT.tsv] (FILE | --invoices FILE --payments FILE\n"
    "                   [--invoices-sheet SHEET] [--payments-sheet SHEET])\n"
    "  ambrel import    --tool payments [--lang ru|kk|en] --invoices INVOICES\n"
    "                   [--invoices-sheet SHEET] --statement FILE [--statement FILE...]\n"
    "                   [--round-tiyn] [-o OUT.tsv]\n"
    "  ambrel --help | --version\n";

std::string utf8Text(Language language, TextId id) { return utf16ToUtf8(text(language, id)); }

// Being noreturn, it can stand as the last statement of functions that return a value. The detail
// is the argument usageErrorText later puts into the problem's text.
[[noreturn]] void refuse(TextId problem, std::string detail = {}) {
    throw UsageError{problem, std::move(detail)};
}

// Compares with toolId instead of repeating the spellings here. A new tool must be added to this
// list before the command line accepts it.
ToolKind toolNamed(std::string_view name) {
    for (const ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        if (name == toolId(tool)) return tool;
    }
    refuse(TextId::UsageUnknownTool, std::string(name));
}

// Returns empty for an unknown name rather than throwing, because chosenLanguage runs to prepare
// for a usage error and must not raise one. languageNamed is the throwing form for parsing.
std::optional<Language> languageCode(std::string_view name) {
    for (const Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        if (name == languageId(language)) return language;
    }
    return std::nullopt;
}

Language languageNamed(std::string_view name) {
    if (const auto language = languageCode(name)) return *language;
    refuse(TextId::UsageUnknownLanguage, std::string(name));
}

ReportFormat formatNamed(std::string_view name) {
    if (name == "csv") return ReportFormat::Csv;
    if (name == "table") return ReportFormat::Table;
    if (name == "html") return ReportFormat::Html;
    refuse(TextId::UsageUnknownFormat, std::string(name));
}

// Names match exactly, in lower case: "UTF-8" is refused.
TextEncoding encodingNamed(std::string_view name) {
    if (name == "utf-8") return TextEncoding::Utf8;
    if (name == "utf-16le") return TextEncoding::Utf16Le;
    if (name == "utf-16be") return TextEncoding::Utf16Be;
    if (name == "windows-1251") return TextEncoding::Windows1251;
    if (name == "koi8-r") return TextEncoding::Koi8R;
    if (name == "cp866") return TextEncoding::Cp866;
    refuse(TextId::UsageUnknownEncoding, std::string(name));
}

char separatorNamed(std::string_view name) {
    if (name == "tab") return '\t';
    if (name == "semicolon") return ';';
    if (name == "comma") return ',';
    refuse(TextId::UsageUnknownSeparator, std::string(name));
}

DecimalMark decimalMarkNamed(std::string_view name) {
    if (name == "comma") return DecimalMark::Comma;
    if (name == "period") return DecimalMark::Period;
    refuse(TextId::UsageUnknownDecimalMark, std::string(name));
}

HeaderChoice headerNamed(std::string_view name) {
    if (name == "auto") return HeaderChoice::Auto;
    if (name == "yes") return HeaderChoice::Yes;
    if (name == "no") return HeaderChoice::No;
    refuse(TextId::UsageUnknownHeader, std::string(name));
}

// Bank statements follow the invoices of one file, alone.
void checkStatementInputs(const Invocation& invocation, bool haveInput, bool haveInvoices,
                          bool havePayments) {
    // The order of these checks decides which problem the user is told. With a tool that takes no
    // bank statements that is said first, even if the invoices are missing too.
    if (!rulesFor(invocation.tool).bankStatements) refuse(TextId::UsageStatementTool);
    if (haveInput || havePayments) refuse(TextId::UsageStatementAlone);
    if (!haveInvoices) refuse(TextId::UsageStatementInvoices);
    if (invocation.import.safetyDays) refuse(TextId::UsageSafetyDaysTool);
}

// Import reads one sheet, or for payments two, or invoices and statements.
void checkImportInputs(const Invocation& invocation, bool haveInput, bool haveInvoices,
                       bool havePayments) {
    // Each sheet option belongs to a file of its form.
    const ImportOptions& options = invocation.import;
    const bool statements = !invocation.statementPaths.empty();
    // The plain sheet option goes only with a single input file. Files given as invoices, payments
    // or statements have options of their own or none.
    if (options.sheet && (haveInvoices || havePayments || statements)) {
        refuse(TextId::UsageSheetForFile);
    }
    if (options.invoicesSheet && haveInput) refuse(TextId::UsageSheetForTables, "--invoices-sheet");
    // Refused with statements too, since that form has no payments file whose sheet could be
    // named.
    if (options.paymentsSheet && (haveInput || statements)) {
        refuse(TextId::UsageSheetForTables, "--payments-sheet");
    }
    // Must return before the checks below: statements come with invoices and without a payments
    // file, a pairing that the check for both tables would refuse.
    if (statements) {
        checkStatementInputs(invocation, haveInput, haveInvoices, havePayments);
        return;
    }
    // Reached only without statements, and the rounding flag applies to nothing else.
    if (invocation.roundTiyn) refuse(TextId::UsageRoundTiyn);
    const bool twoSheets = haveInvoices || havePayments;
    const ToolRules& rules = rulesFor(invocation.tool);
    if (twoSheets && rules.tables.size() < 2) refuse(TextId::UsageTwoSheetsTool);
    if (twoSheets && haveInput) refuse(TextId::UsageTwoSheetsAndFile);
    // Invoices and payments come both or neither; "--invoices a.tsv" alone stops here. After this
    // line twoSheets means that both files are present.
    if (haveInvoices != havePayments) refuse(TextId::UsageTwoSheetsTogether);
    if (!twoSheets && !haveInput) refuse(TextId::UsageNoInput);
    // Whether safety days make sense depends on the tool's rules, and the tool may be named after
    // the option, so this cannot be checked while the options are read.
    if (invocation.import.safetyDays && !rules.safetyDays) {
        refuse(TextId::UsageSafetyDaysTool);
    }
}

}  // namespace

std::string usageText(Language language) {
    return utf8Text(language, TextId::UsageHeading) + "\n" + std::string(synopsis);
}

// The synopsis already ends with a line feed, so the one added here leaves a blank line between
// the usage lines and the help.
std::string helpText(Language language) { return "\n" + utf8Text(language, TextId::UsageHelp); }

std::string usageErrorText(Language language, const UsageError& error) {
    // The argument goes in as its bytes, which need not be UTF-8.
    const std::string problem = putValues<char>(utf8Text(language, error.problem), {error.detail});
    return "ambrel: " + problem + "\n" + usageText(language);
}

std::optional<Language> chosenLanguage(const std::vector<std::string>& args) {
    // Stops at "--", since what follows is an input path even if it looks like an option.
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        // 7 is the length of "--lang=". The first --lang settles the answer, even when its value
        // names no language and the result is empty.
        if (args[i].starts_with("--lang=")) return languageCode(args[i].substr(7));
        // A --lang that is the last argument has no value; the loop then ends and the result is
        // empty. parseArguments reports the missing value.
        if (args[i] == "--lang" && i + 1 < args.size()) return languageCode(args[i + 1]);
    }
    return std::nullopt;
}

Invocation parseArguments(const std::vector<std::string>& args) {
    Invocation invocation;
    // Must come before args[0] is read.
    if (args.empty()) refuse(TextId::UsageNoCommand);
    const std::string& command = args[0];
    if (command == "--help" || command == "--version") {
        // As the first word, --help and --version stand alone: "--version x" is refused with
        // "--version" as the detail.
        if (args.size() > 1) refuse(TextId::UsageNoArguments, command);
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
        refuse(TextId::UsageUnknownCommand, command);
    }

    // These flags record what was given, which the values cannot show: tool starts as Stock, so
    // without haveTool a missing --tool would pass for a choice of stock.
    bool haveTool = false, haveLanguage = false, haveFormat = false, haveOutput = false;
    bool haveInput = false, optionsEnded = false;
    bool haveSafetyDays = false, haveEncoding = false, haveSeparator = false, haveHeader = false;
    bool haveInvoices = false, havePayments = false, haveDecimalMark = false;
    bool haveSheet = false, haveInvoicesSheet = false, havePaymentsSheet = false;
    const bool importing = invocation.command == Command::Import;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string argument = args[i];
        // A lone "-" is taken as a path, not an option. After "--" everything is, so "-- -x.tsv"
        // names the file "-x.tsv".
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            if (haveInput) refuse(TextId::UsageExtraInput);
            invocation.inputPath = argument;
            haveInput = true;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // After a command, --help wins over whatever follows it, unread. Problems before it are
        // still reported: "report --help --bogus" shows help, "report --bogus --help" is refused.
        if (argument == "--help") {
            invocation.command = Command::Help;
            return invocation;
        }
        // An option's value follows it, or is joined to it by "=".
        std::string value;
        bool joined = false;
        // Splits at the first "=" only, so "--sheet=a=b" becomes the option "--sheet" with the
        // value "a=b". Short options are not split: "-o=x" keeps its full text and ends as an
        // unknown option.
        if (std::size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument.resize(equals);
            joined = true;
        }
        // Takes the option's value once and marks it seen. When the value is a separate word it
        // moves i forward, so the loop does not read that word again as an option or input. The
        // word is taken as it stands, even if it begins with a dash.
        auto takeValue = [&](bool& seen) {
            if (seen) refuse(TextId::UsageOptionTwice, argument);
            seen = true;
            if (!joined) {
                if (i + 1 >= args.size()) refuse(TextId::UsageNeedsValue, argument);
                value = args[++i];
            }
            // An empty value names nothing: "-o ''" must not mean standard output.
            if (value.empty()) refuse(TextId::UsageNeedsValue, argument);
            return value;
        };
        if (argument == "--tool") {
            invocation.tool = toolNamed(takeValue(haveTool));
        } else if (argument == "--lang") {
            invocation.language = languageNamed(takeValue(haveLanguage));
        } else if (argument == "--format" && invocation.command == Command::Report) {
            // The command is part of the test here and in the import options below, so an option
            // of another command falls through to the unknown option at the end.
            invocation.format = formatNamed(takeValue(haveFormat));
        } else if (argument == "-o") {
            invocation.outputPath = takeValue(haveOutput);
        } else if (argument == "--safety-days" && importing) {
            // Passed on as text; nothing here checks that it is a number.
            invocation.import.safetyDays = takeValue(haveSafetyDays);
        } else if (argument == "--encoding" && importing) {
            invocation.import.encoding = encodingNamed(takeValue(haveEncoding));
        } else if (argument == "--separator" && importing) {
            invocation.import.separator = separatorNamed(takeValue(haveSeparator));
        } else if (argument == "--header" && importing) {
            invocation.import.header = headerNamed(takeValue(haveHeader));
        } else if (argument == "--decimal-mark" && importing) {
            invocation.import.decimalMark = decimalMarkNamed(takeValue(haveDecimalMark));
        } else if (argument == "--sheet" && importing) {
            invocation.import.sheet = takeValue(haveSheet);
        } else if (argument == "--invoices-sheet" && importing) {
            invocation.import.invoicesSheet = takeValue(haveInvoicesSheet);
        } else if (argument == "--payments-sheet" && importing) {
            invocation.import.paymentsSheet = takeValue(havePaymentsSheet);
        } else if (argument == "--invoices" && importing) {
            invocation.invoicesPath = takeValue(haveInvoices);
        } else if (argument == "--payments" && importing) {
            invocation.paymentsPath = takeValue(havePayments);
        } else if (argument == "--statement" && importing) {
            bool another = false;  // each statement is one more file
            // The order on the command line is kept, and it matters: the payments of each
            // statement are added after those of the statements before it.
            invocation.statementPaths.push_back(takeValue(another));
        } else if (argument == "--round-tiyn" && importing && !joined) {
            // Takes no value, so "--round-tiyn=yes" is an unknown option. With no takeValue call,
            // the field itself serves to detect a repeat.
            if (invocation.roundTiyn) refuse(TextId::UsageOptionTwice, argument);
            invocation.roundTiyn = true;
        } else {
            refuse(TextId::UsageUnknownOption, argument);
        }
    }
    // From here on all options are known, so missing and conflicting ones can be judged whatever
    // their order was.
    if (!haveTool) refuse(TextId::UsageNoTool);
    if (importing) {
        checkImportInputs(invocation, haveInput, haveInvoices, havePayments);
    } else if (!haveInput) {
        refuse(TextId::UsageNoInput);
    }
    // Only report accepts --format, so for the other commands the format is still Csv and this
    // cannot refuse them.
    if (haveOutput && invocation.format == ReportFormat::Table) refuse(TextId::UsageTableToFile);
    return invocation;
}
