#include "document/report_builder.h"

#include <array>
#include <exception>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/field_rules.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"

namespace {

constexpr std::string_view cyclePrefix = "Dependency cycle at ";

struct MessageRule {
    std::string_view prefix;
    RefusalRule rule;
};

// Engine messages are recognised by their first words; the first match wins.
constexpr std::array<MessageRule, 7> messageRules{{
    {"Duplicate", RefusalRule::Repeat},
    {"Invalid ID", RefusalRule::Id},
    {"Invalid name", RefusalRule::Name},
    {"Repeated predecessor", RefusalRule::Refs},
    {cyclePrefix, RefusalRule::Cycle},
    {"Unknown predecessor", RefusalRule::Missing},
    {"Conflicting payment", RefusalRule::Conflict},
}};

// The offending name or ID: the text after the first ": ", or the task ID of
// a cycle message, which has no colon.
std::optional<std::string_view> detailOf(std::string_view message) {
    if (message.starts_with(cyclePrefix)) return message.substr(cyclePrefix.size());
    const std::size_t colon = message.find(": ");
    if (colon == std::string_view::npos) return std::nullopt;
    return message.substr(colon + 2);
}

Refusal refusalFor(std::string_view message) {
    for (const MessageRule& entry : messageRules) {
        if (!message.starts_with(entry.prefix)) continue;
        Refusal refusal{.rule = entry.rule};
        if (const auto detail = detailOf(message)) refusal.detail = std::string(*detail);
        return refusal;
    }
    return Refusal{.rule = RefusalRule::Invalid};
}

// The engine's lines become the report: the header line dropped, the data
// lines the rows and the TOTAL line the totals. The lines are written into
// the rows themselves, so a build allocates its table once and frees none.
Report reportOf(const ToolRules& rules, std::span<const RowView> input) {
    Report report;
    Table& lines = report.rows;
    // The header, a line per row at most and the totals.
    lines.reserve(input.size() + 2);
    rules.runEngine(input, lines);
    require(lines.size() >= 2 && lines.back().front() == "TOTAL", "bad report");
    Row& total = lines.back();
    report.totals.assign(std::make_move_iterator(total.begin() + 1),
                         std::make_move_iterator(total.end()));
    require(report.totals.size() == rules.totalCount, "bad totals");
    lines.pop_back();
    lines.erase(lines.begin());
    return report;
}

}  // namespace

TableView engineInputRows(const ToolRules& rules, const Document& document) {
    std::size_t cellCount = 1;
    for (const Table* table : {&document.primary, &document.secondary}) {
        for (const Row& row : *table) cellCount += row.size() + 1;
    }
    TableView rows(cellCount);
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

Report buildReport(const ToolRules& rules, const Document& document) {
    if (const auto range = rules.safetyDays) checkBoundedInteger(document.safetyDays, *range);
    const std::size_t totalCount = rules.totalCount;
    if (document.primary.empty()) {
        if (!document.secondary.empty()) failWith(RefusalRule::InvoiceFirst);
        Report report;
        report.totals.assign(totalCount, "0");
        return report;
    }
    try {
        TableView input = engineInputRows(rules, document);
        return reportOf(rules, input.rows());
    } catch (const std::exception& error) {
        throw refusalFor(error.what());
    }
}
