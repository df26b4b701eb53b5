// Measurements of the portable logic at its limits, beside two baselines on
// the same bytes (a scan for line feeds and one memcpy), so every figure can be
// read as a ratio that does not drift with the load of a shared machine.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "codec/text_encoding.h"
#include "document/file_store.h"
#include "document/html_writer.h"
#include "document/report_builder.h"
#include "document/spreadsheet_import.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"
#include "document/writers.h"
#include "statement/statement_addition.h"
#include "text/tool_profiles.h"

namespace {

struct DataFile {
    const char* label;
    ToolKind tool;
    std::string text;
    std::u16string path;  // the same bytes on disk
};

Document parsed(const DataFile& file) { return TsvReader::parse(rulesFor(file.tool), file.text); }

std::string messageText(ToolKind tool, const Refusal& refusal) {
    try {
        return utf16ToUtf8(refusalText(refusal, tool, Language::English));
    } catch (...) {
        return "(unprintable message)";
    }
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Filled in place, so that files already written are known to the caller
// even when a later one fails.
void makeLargestFiles(std::vector<DataFile>& files) {
    files = {{"stock", ToolKind::Stock, {}, {}},
             {"payments", ToolKind::Payments, {}, {}},
             {"plan", ToolKind::Plan, {}, {}}};
    for (DataFile& file : files) {
        file.text = bench_data::largestFile(file.tool);
        const auto path =
            std::filesystem::temp_directory_path() /
            ("ambrel-bench-" + std::to_string(::getpid()) + "-" + file.label + ".tsv");
        file.path = utf8ToUtf16(path.string());
        writeFile(path, file.text);
    }
}

// The data files on disk go away however main ends.
struct RemoveOnExit {
    const std::vector<DataFile>& files;
    ~RemoveOnExit() {
        for (const DataFile& file : files) {
            if (!file.path.empty()) std::filesystem::remove(utf16ToUtf8(file.path));
        }
    }
};

// The benchmarks would measure the failure path of a fixture the reader or
// the engines reject; they refuse to run instead.
void checkFixture(const char* label, ToolKind tool, const std::string& text, std::size_t reportRows,
                  const Row& totals) {
    const ToolRules& rules = rulesFor(tool);
    Report report;
    try {
        report = buildReport(rules, TsvReader::parse(rules, text));
    } catch (const Refusal& refusal) {
        throw std::runtime_error(std::string(label) +
                                 " was rejected: " + messageText(tool, refusal));
    }
    if (report.rows.size() != reportRows || report.totals.size() != totals.size()) {
        throw std::runtime_error(std::string("unexpected report for ") + label);
    }
    for (std::size_t i = 0; i < totals.size(); ++i) {
        if (!totals[i].empty() && report.totals[i] != totals[i]) {
            throw std::runtime_error(std::string("unexpected totals for ") + label);
        }
    }
}

void checkFixtures(const std::vector<DataFile>& files) {
    for (const DataFile& file : files) {
        if (file.text.size() != bench_data::fileLimit) {
            throw std::runtime_error(std::string(file.label) + " file is not 2 MiB");
        }
        const std::string sheet = bench_data::largestSheet(file.tool);
        Document imported;
        try {
            imported = importSpreadsheet(rulesFor(file.tool), {u"sheet.csv", sheet}, {});
        } catch (const Refusal& refusal) {
            throw std::runtime_error(std::string(file.label) +
                                     " sheet was rejected: " + messageText(file.tool, refusal));
        }
        if (sheet.size() < bench_data::fileLimit - 4096 || imported != parsed(file)) {
            throw std::runtime_error(std::string(file.label) + " sheet differs from its file");
        }
    }
    checkFixture("stock", ToolKind::Stock, files[0].text, 500, {"", "", ""});
    // 500 invoices and 25 IDs that are no invoice; 50 exact repeats skipped.
    checkFixture("payments", ToolKind::Payments, files[1].text, 525, {"", "", "", "50"});
    checkFixture("plan", ToolKind::Plan, files[2].text, 100, {"", "100", "100"});
    checkFixture("plan chain", ToolKind::Plan, bench_data::planChainFile(), 100,
                 {"", "100", "100"});
    checkFixture("plan fan", ToolKind::Plan, bench_data::planFanFile(), 100, {"", "", "100"});
}

// One named piece of work: what a benchmark iteration and a counted run do.
struct Case {
    std::string name;
    std::function<void()> run;
};

Case rebuildCase(const std::string& name, ToolKind tool, const std::string& text) {
    const ToolRules& rules = rulesFor(tool);
    return {"rebuild/" + name, [&rules, document = TsvReader::parse(rules, text)] {
                benchmark::DoNotOptimize(buildReport(rules, document));
            }};
}

std::vector<Case> allCases(const std::vector<DataFile>& files) {
    std::vector<Case> cases{
        rebuildCase("stock_500", ToolKind::Stock, files[0].text),
        rebuildCase("payments_500_500", ToolKind::Payments, files[1].text),
        rebuildCase("plan_chain_100", ToolKind::Plan, bench_data::planChainFile()),
        rebuildCase("plan_fan_100", ToolKind::Plan, bench_data::planFanFile()),
        rebuildCase("plan_dense_100", ToolKind::Plan, files[2].text)};
    // A bank statement's 500 payments added to the invoices they pay, beside
    // the load of the TSV that holds the same document.
    const Document invoices = bench_data::statementInvoices();
    const std::string statement = bench_data::statementFile();
    const ToolRules& payments = rulesFor(ToolKind::Payments);
    const auto addStatement = [](const Document& document, const std::string& bytes) {
        return addStatementPayments(document, statementPaymentsFor(document, bytes), false)
            .document;
    };
    cases.push_back({"statement/payments", [&payments, invoices, statement, addStatement] {
                         benchmark::DoNotOptimize(
                             buildReport(payments, addStatement(invoices, statement)));
                     }});
    cases.push_back(
        {"statement/payments.tsv_load",
         [&payments, tsv = TsvWriter::write(payments, addStatement(invoices, statement))] {
             benchmark::DoNotOptimize(buildReport(payments, TsvReader::parse(payments, tsv)));
         }});
    for (const DataFile& file : files) {
        const std::string label = file.label;
        const ToolRules& rules = rulesFor(file.tool);
        cases.push_back({"scan/" + label, [&file] {
                             const char* const end = file.text.data() + file.text.size();
                             std::size_t lines = 0;
                             for (const char* p = file.text.data();
                                  (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) !=
                                  nullptr;
                                  ++p) {
                                 ++lines;
                             }
                             benchmark::DoNotOptimize(lines);
                         }});
        // Into a buffer kept from run to run: the least that bringing the
        // bytes into memory can cost.
        cases.push_back(
            {"memcpy/" + label, [&file, copy = std::string(file.text.size(), '\0')]() mutable {
                 std::memcpy(copy.data(), file.text.data(), file.text.size());
                 benchmark::DoNotOptimize(copy.data());
                 benchmark::ClobberMemory();
             }});
        cases.push_back({"parse/" + label, [&file, &rules] {
                             benchmark::DoNotOptimize(TsvReader::parse(rules, file.text));
                         }});
        cases.push_back({"load/" + label, [&file, &rules] {
                             benchmark::DoNotOptimize(
                                 buildReport(rules, TsvReader::parse(rules, file.text)));
                         }});
        cases.push_back({"read/" + label,
                         [&file] { benchmark::DoNotOptimize(FileStore::readAll(file.path)); }});
        // The same rows as a spreadsheet's CSV, through the importer.
        cases.push_back({"import/" + label, [&rules, sheet = bench_data::largestSheet(file.tool)] {
                             benchmark::DoNotOptimize(buildReport(
                                 rules, importSpreadsheet(rules, {u"sheet.csv", sheet}, {})));
                         }});
        cases.push_back({"load_disk/" + label, [&file, &rules] {
                             const std::string bytes = FileStore::readAll(file.path);
                             benchmark::DoNotOptimize(
                                 buildReport(rules, TsvReader::parse(rules, bytes)));
                         }});
        cases.push_back({"write_tsv/" + label, [&rules, document = parsed(file)] {
                             benchmark::DoNotOptimize(TsvWriter::write(rules, document));
                         }});
        const ToolProfile& profile = profileFor(file.tool, Language::English);
        cases.push_back(
            {"write_csv/" + label, [&profile, report = buildReport(rules, parsed(file))] {
                 benchmark::DoNotOptimize(CsvWriter::write(profile, report));
             }});
        const Document document = parsed(file);
        cases.push_back(
            {"write_html/" + label, [&rules, document, report = buildReport(rules, document)] {
                 benchmark::DoNotOptimize(
                     HtmlWriter::write(rules, Language::English, document, report, u"data.tsv"));
             }});
    }
    return cases;
}

void registerAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        benchmark::RegisterBenchmark(c.name.c_str(), [&c](benchmark::State& state) {
            for (auto _ : state) c.run();
        })->Unit(benchmark::kMicrosecond);
    }
}

// What callgrind counts: scripts/bench runs "--instructions NAME RUNS" with
// collection switched on only inside this function and divides by RUNS.
__attribute__((noinline)) void countedRuns(const Case& c, int runs) {
    for (int i = 0; i < runs; ++i) c.run();
}

int countInstructions(const std::vector<Case>& cases, const std::string& name, int runs) {
    for (const Case& c : cases) {
        if (c.name != name) continue;
        c.run();  // settles the buffers that later runs reuse
        countedRuns(c, runs);
        return 0;
    }
    std::fprintf(stderr, "bench: no case %s\n", name.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const bool counting = argc == 4 && std::strcmp(argv[1], "--instructions") == 0;
    if (!counting) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    }
    std::vector<DataFile> files;
    const RemoveOnExit removeFiles{files};
    std::vector<Case> cases;
    try {
        makeLargestFiles(files);
        if (!counting) checkFixtures(files);
        cases = allCases(files);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
    if (counting) return countInstructions(cases, argv[2], std::atoi(argv[3]));
    registerAll(cases);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
