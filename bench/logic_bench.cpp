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
#include <optional>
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
        const std::string book = bench_data::largestWorkbook(file.tool);
        try {
            imported = importSpreadsheet(rulesFor(file.tool), {u"sheet.xlsx", book}, {});
        } catch (const Refusal& refusal) {
            throw std::runtime_error(std::string(file.label) +
                                     " workbook was rejected: " + messageText(file.tool, refusal));
        }
        if (imported != parsed(file)) {
            throw std::runtime_error(std::string(file.label) + " workbook differs from its file");
        }
        // The saved rows differ from the file's only in the numbers' leading
        // zeros.
        Document saved[2];
        const std::string savedForms[2] = {bench_data::savedSheet(file.tool),
                                           bench_data::savedWorkbook(file.tool)};
        for (int i = 0; i < 2; ++i) {
            try {
                saved[i] =
                    importSpreadsheet(rulesFor(file.tool),
                                      {i == 0 ? u"sheet.csv" : u"sheet.xlsx", savedForms[i]}, {});
            } catch (const Refusal& refusal) {
                throw std::runtime_error(std::string(file.label) + " saved rows were rejected: " +
                                         messageText(file.tool, refusal));
            }
        }
        if (saved[0] != saved[1] || saved[0].primary.size() != imported.primary.size() ||
            saved[0].secondary.size() != imported.secondary.size()) {
            throw std::runtime_error(std::string(file.label) + " saved rows differ from its file");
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

// The cases, each made from its data only when it is wanted: a counted run
// makes its own case alone, so that what it counts does not depend on what
// the data of the other cases left in the heap.
class Cases {
  public:
    explicit Cases(std::optional<std::string> only) : only(std::move(only)) {}
    // make() returns the case's work with the data it holds.
    template <typename Make>
    void add(std::string name, Make make) {
        if (!only || *only == name) cases.push_back({std::move(name), make()});
    }
    std::vector<Case> cases;

  private:
    std::optional<std::string> only;
};

void addRebuild(Cases& cases, const std::string& name, ToolKind tool, const std::string& text) {
    const ToolRules& rules = rulesFor(tool);
    cases.add("rebuild/" + name, [&] {
        return [&rules, document = TsvReader::parse(rules, text)] {
            benchmark::DoNotOptimize(buildReport(rules, document));
        };
    });
}

Document withStatement(const Document& invoices, const std::string& statement) {
    return addStatementPayments(invoices, statementPaymentsFor(invoices, statement), false)
        .document;
}

std::vector<Case> allCases(const std::vector<DataFile>& files, std::optional<std::string> only) {
    Cases cases(std::move(only));
    addRebuild(cases, "stock_500", ToolKind::Stock, files[0].text);
    addRebuild(cases, "payments_500_500", ToolKind::Payments, files[1].text);
    addRebuild(cases, "plan_chain_100", ToolKind::Plan, bench_data::planChainFile());
    addRebuild(cases, "plan_fan_100", ToolKind::Plan, bench_data::planFanFile());
    addRebuild(cases, "plan_dense_100", ToolKind::Plan, files[2].text);
    // A bank statement's 500 payments added to the invoices they pay, beside
    // the load of the TSV that holds the same document.
    const ToolRules& payments = rulesFor(ToolKind::Payments);
    cases.add("statement/payments", [&] {
        return [&payments, invoices = bench_data::statementInvoices(),
                statement = bench_data::statementFile()] {
            benchmark::DoNotOptimize(buildReport(payments, withStatement(invoices, statement)));
        };
    });
    cases.add("statement/payments.tsv_load", [&] {
        return [&payments,
                tsv = TsvWriter::write(payments, withStatement(bench_data::statementInvoices(),
                                                               bench_data::statementFile()))] {
            benchmark::DoNotOptimize(buildReport(payments, TsvReader::parse(payments, tsv)));
        };
    });
    for (const DataFile& file : files) {
        const std::string label = file.label;
        const ToolRules& rules = rulesFor(file.tool);
        cases.add("scan/" + label, [&] {
            return [&file] {
                const char* const end = file.text.data() + file.text.size();
                std::size_t lines = 0;
                for (const char* p = file.text.data();
                     (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr;
                     ++p) {
                    ++lines;
                }
                benchmark::DoNotOptimize(lines);
            };
        });
        // Into a buffer kept from run to run: the least that bringing the
        // bytes into memory can cost.
        cases.add("memcpy/" + label, [&] {
            return [&file, copy = std::string(file.text.size(), '\0')]() mutable {
                std::memcpy(copy.data(), file.text.data(), file.text.size());
                benchmark::DoNotOptimize(copy.data());
                benchmark::ClobberMemory();
            };
        });
        cases.add("parse/" + label, [&] {
            return
                [&file, &rules] { benchmark::DoNotOptimize(TsvReader::parse(rules, file.text)); };
        });
        cases.add("load/" + label, [&] {
            return [&file, &rules] {
                benchmark::DoNotOptimize(buildReport(rules, TsvReader::parse(rules, file.text)));
            };
        });
        cases.add("read/" + label, [&] {
            return [&file] { benchmark::DoNotOptimize(FileStore::readAll(file.path)); };
        });
        // The same rows as a spreadsheet's CSV, through the importer.
        cases.add("import/" + label, [&] {
            return [&rules, sheet = bench_data::largestSheet(file.tool)] {
                benchmark::DoNotOptimize(
                    buildReport(rules, importSpreadsheet(rules, {u"sheet.csv", sheet}, {})));
            };
        });
        // The same rows as an .xlsx workbook, through the importer.
        cases.add("import_xlsx/" + label, [&] {
            return [&rules, book = bench_data::largestWorkbook(file.tool)] {
                benchmark::DoNotOptimize(
                    buildReport(rules, importSpreadsheet(rules, {u"sheet.xlsx", book}, {})));
            };
        });
        // The same rows without the padding, as a spreadsheet user saves
        // them: the CSV, the base of the workbook beside it.
        cases.add("import/" + label + ".saved", [&] {
            return [&rules, sheet = bench_data::savedSheet(file.tool)] {
                benchmark::DoNotOptimize(
                    buildReport(rules, importSpreadsheet(rules, {u"sheet.csv", sheet}, {})));
            };
        });
        cases.add("import_xlsx/" + label + ".saved", [&] {
            return [&rules, book = bench_data::savedWorkbook(file.tool)] {
                benchmark::DoNotOptimize(
                    buildReport(rules, importSpreadsheet(rules, {u"sheet.xlsx", book}, {})));
            };
        });
        cases.add("load_disk/" + label, [&] {
            return [&file, &rules] {
                const std::string bytes = FileStore::readAll(file.path);
                benchmark::DoNotOptimize(buildReport(rules, TsvReader::parse(rules, bytes)));
            };
        });
        cases.add("write_tsv/" + label, [&] {
            return [&rules, document = parsed(file)] {
                benchmark::DoNotOptimize(TsvWriter::write(rules, document));
            };
        });
        const ToolProfile& profile = profileFor(file.tool, Language::English);
        cases.add("write_csv/" + label, [&] {
            return [&profile, report = buildReport(rules, parsed(file))] {
                benchmark::DoNotOptimize(CsvWriter::write(profile, report));
            };
        });
        cases.add("write_html/" + label, [&] {
            Document document = parsed(file);
            Report report = buildReport(rules, document);
            return [&rules, document = std::move(document), report = std::move(report)] {
                benchmark::DoNotOptimize(
                    HtmlWriter::write(rules, Language::English, document, report, u"data.tsv"));
            };
        });
    }
    return std::move(cases.cases);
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
        cases = allCases(files, counting ? std::optional<std::string>(argv[2]) : std::nullopt);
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
