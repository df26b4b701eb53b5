// Any bytes as a data file of every tool: reading and building the report
// either give a document with its report or fail with a user message.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/report_builder.h"
#include "document/tsv_reader.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        fuzz::selectProfile(tool, data[0]);
        Document document;
        if (!fuzz::succeeds([&] { document = TsvReader::parse(text); })) continue;
        Report report;
        if (!fuzz::succeeds([&] { report = buildReport(document); })) continue;
        fuzz::check(report.totals.size() == currentProfile().summaryLabels.size(),
                    "totals do not match the summary labels");
    }
    return 0;
}
