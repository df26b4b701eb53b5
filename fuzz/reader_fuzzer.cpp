// Any bytes as a data file of every tool: reading and building the report
// either give a document with its report or fail with a user message.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/report_builder.h"
#include "document/tsv_reader.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::forEachTool(data, size, [](const fuzz::Target& target, std::string_view text) {
        Document document;
        if (!fuzz::succeeds(target, [&] { document = TsvReader::parse(target.rules(), text); })) {
            return;
        }
        Report report;
        if (!fuzz::succeeds(target, [&] { report = buildReport(target.rules(), document); })) {
            return;
        }
        fuzz::check(report.totals.size() == target.profile().summaryLabels.size(),
                    "totals do not match the summary labels");
    });
    return 0;
}
