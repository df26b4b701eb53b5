#include "document/report_builder.h"

#include <array>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/field_rules.h"
#include "document/text_encoding.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace {

constexpr std::size_t maxDetailBytes = 64;
constexpr std::string_view cyclePrefix = "Dependency cycle at ";

struct EngineMessage {
    std::string_view prefix;
    TextId text;
};

// Engine messages are recognised by their first words; the first match wins.
constexpr std::array<EngineMessage, 7> engineMessages{{
    {"Duplicate", TextId::Repeat},
    {"Invalid ID", TextId::Id},
    {"Invalid name", TextId::Name},
    {"Repeated predecessor", TextId::Refs},
    {cyclePrefix, TextId::Cycle},
    {"Unknown predecessor", TextId::Missing},
    {"Conflicting payment", TextId::Conflict},
}};

// The offending name or ID: the text after the first ": ", or the task ID of
// a cycle message, which has no colon.
std::optional<std::string_view> detailOf(std::string_view message) {
    if (message.starts_with(cyclePrefix)) return message.substr(cyclePrefix.size());
    const std::size_t colon = message.find(": ");
    if (colon == std::string_view::npos) return std::nullopt;
    return message.substr(colon + 2);
}

// At most 64 bytes, ending before a character the cut would split, so a long
// name in a multi-byte script still shows its beginning.
std::string_view cutDetail(std::string_view detail) {
    if (detail.size() <= maxDetailBytes) return detail;
    std::size_t end = maxDetailBytes;
    while (end > 0 && isUtf8Continuation(detail[end])) --end;
    return detail.substr(0, end);
}

std::u16string userMessageFor(std::string_view message) {
    for (const EngineMessage& entry : engineMessages) {
        if (!message.starts_with(entry.prefix)) continue;
        std::u16string shown = text(appState.language, entry.text);
        if (const auto detail = detailOf(message)) {
            shown.push_back(u'\n');
            shown.append(utf8ToUtf16(cutDetail(*detail)));
        }
        return shown;
    }
    return text(appState.language, TextId::Invalid);
}

// The header line dropped; the data lines become the rows and the TOTAL
// line the totals, moved out of the engine's lines rather than copied.
Report takeEngineOutput(Table& lines, std::size_t totalCount) {
    require(lines.size() >= 2 && lines.back().front() == "TOTAL", "bad report");
    Report report;
    Row& total = lines.back();
    report.totals.assign(std::make_move_iterator(total.begin() + 1),
                         std::make_move_iterator(total.end()));
    report.rows.assign(std::make_move_iterator(lines.begin() + 1),
                       std::make_move_iterator(lines.end() - 1));
    require(report.totals.size() == totalCount, "bad totals");
    return report;
}

}  // namespace

TableView engineInputRows(const Document& document) {
    std::size_t cellCount = 1;
    for (const Table* table : {&document.primary, &document.secondary}) {
        for (const Row& row : *table) cellCount += row.size() + 1;
    }
    TableView rows(cellCount);
    const ToolRules& rules = currentRules();
    if (rules.taggedLines) {
        for (const Row& row : document.primary) rows.addRow(row, "I");
        for (const Row& row : document.secondary) rows.addRow(row, "P");
        return rows;
    }
    if (rules.safetyDays) rows.addRow({&document.safetyDays, 1});
    for (const Row& row : document.primary) rows.addRow(row);
    for (const Row& row : document.secondary) rows.addRow(row);
    return rows;
}

Report buildReport(const Document& document) {
    const ToolRules& rules = currentRules();
    if (const auto range = rules.safetyDays) {
        checkBoundedInteger(document.safetyDays, range->min, range->max,
                            text(appState.language, TextId::Safety));
    }
    const std::size_t totalCount = currentProfile().summaryLabels.size();
    if (document.primary.empty()) {
        if (!document.secondary.empty()) failWith(TextId::InvoiceFirst);
        Report report;
        report.totals.assign(totalCount, "0");
        return report;
    }
    try {
        TableView input = engineInputRows(document);
        // The header, a line per row at most and the totals.
        Table lines;
        lines.reserve(input.rows().size() + 2);
        rules.runEngine(input.rows(), lines);
        return takeEngineOutput(lines, totalCount);
    } catch (const std::exception& error) {
        throw userMessageFor(error.what());
    }
}
