// Measurements of the portable logic at its limits, beside two baselines on
// the same bytes (a scan for line feeds and a copy), so every figure can be
// read as a ratio that does not drift with the load of a shared machine.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "document/file_store.h"
#include "document/report_builder.h"
#include "document/text_encoding.h"
#include "document/tsv_reader.h"
#include "document/writers.h"
#include "text/tool_profiles.h"

namespace {

struct DataFile {
    const char* label;
    ToolKind tool;
    std::string text;
    std::u16string path;  // the same bytes on disk
};

void useTool(ToolKind tool) {
    appState.tool = tool;
    appState.language = Language::English;
}

Document parsed(const DataFile& file) {
    useTool(file.tool);
    return TsvReader::parse(file.text);
}

std::string messageText(const std::u16string& message) {
    try {
        return utf16ToUtf8(message);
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
    useTool(tool);
    Report report;
    try {
        report = buildReport(TsvReader::parse(text));
    } catch (const std::u16string& message) {
        throw std::runtime_error(std::string(label) + " was rejected: " + messageText(message));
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
    }
    checkFixture("stock", ToolKind::Stock, files[0].text, 500, {"", "", ""});
    // 500 invoices and 25 IDs that are no invoice; 50 exact repeats skipped.
    checkFixture("payments", ToolKind::Payments, files[1].text, 525, {"", "", "", "50"});
    checkFixture("plan", ToolKind::Plan, files[2].text, 100, {"", "100", "100"});
    checkFixture("plan chain", ToolKind::Plan, bench_data::planChainFile(), 100,
                 {"", "100", "100"});
    checkFixture("plan fan", ToolKind::Plan, bench_data::planFanFile(), 100, {"", "", "100"});
}

void add(const std::string& name, std::function<void(benchmark::State&)> body) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(body))->Unit(benchmark::kMicrosecond);
}

void addRebuild(const std::string& name, ToolKind tool, const std::string& text) {
    add("rebuild/" + name, [tool, text](benchmark::State& state) {
        useTool(tool);
        const Document document = TsvReader::parse(text);
        for (auto _ : state) benchmark::DoNotOptimize(buildReport(document));
    });
}

void registerAll(const std::vector<DataFile>& files) {
    addRebuild("stock_500", ToolKind::Stock, files[0].text);
    addRebuild("payments_500_500", ToolKind::Payments, files[1].text);
    addRebuild("plan_chain_100", ToolKind::Plan, bench_data::planChainFile());
    addRebuild("plan_fan_100", ToolKind::Plan, bench_data::planFanFile());
    addRebuild("plan_dense_100", ToolKind::Plan, files[2].text);

    for (const DataFile& file : files) {
        const std::string label = file.label;
        add("scan/" + label, [&file](benchmark::State& state) {
            const char* const end = file.text.data() + file.text.size();
            for (auto _ : state) {
                std::size_t lines = 0;
                for (const char* p = file.text.data();
                     (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr;
                     ++p) {
                    ++lines;
                }
                benchmark::DoNotOptimize(lines);
            }
        });
        add("copy/" + label, [&file](benchmark::State& state) {
            for (auto _ : state) {
                std::string copy = file.text;
                benchmark::DoNotOptimize(copy.data());
                benchmark::ClobberMemory();
            }
        });
        add("parse/" + label, [&file](benchmark::State& state) {
            useTool(file.tool);
            for (auto _ : state) benchmark::DoNotOptimize(TsvReader::parse(file.text));
        });
        add("load/" + label, [&file](benchmark::State& state) {
            useTool(file.tool);
            for (auto _ : state) {
                benchmark::DoNotOptimize(buildReport(TsvReader::parse(file.text)));
            }
        });
        add("load_disk/" + label, [&file](benchmark::State& state) {
            useTool(file.tool);
            for (auto _ : state) {
                const std::string bytes = FileStore::readAll(file.path);
                benchmark::DoNotOptimize(buildReport(TsvReader::parse(bytes)));
            }
        });
        add("write_tsv/" + label, [&file](benchmark::State& state) {
            const Document document = parsed(file);
            for (auto _ : state) benchmark::DoNotOptimize(TsvWriter::write(document));
        });
        add("write_csv/" + label, [&file](benchmark::State& state) {
            const Report report = buildReport(parsed(file));
            for (auto _ : state) benchmark::DoNotOptimize(CsvWriter::write(report));
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    std::vector<DataFile> files;
    const RemoveOnExit removeFiles{files};
    try {
        makeLargestFiles(files);
        checkFixtures(files);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
    registerAll(files);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
