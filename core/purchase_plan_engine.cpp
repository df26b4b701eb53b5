#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <string_view>
#include <unordered_set>

#include "core/engines.h"
#include "core/field_rules.h"
#include "core/report_line.h"
#include "core/table_schema.h"

namespace PurchasePlanEngine {

namespace {

constexpr const TableSchema& items = TableSchemas::stockItems;
constexpr std::size_t nameColumn = 0;
static_assert(items.columns[nameColumn].kind == ColumnKind::Name);

// Eight bytes a step: names reach 192 bytes, and the general string hash
// over the 500 names of a full table is a tenth of the rebuild.
struct NameHash {
    std::size_t operator()(std::string_view name) const {
        std::uint64_t hash = name.size();
        std::uint64_t word;
        std::size_t i = 0;
        for (; i + sizeof word <= name.size(); i += sizeof word) {
            std::memcpy(&word, name.data() + i, sizeof word);
            hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
        }
        for (; i < name.size(); ++i) hash = (hash ^ static_cast<unsigned char>(name[i])) * 31;
        return static_cast<std::size_t>(hash ^ hash >> 29);
    }
};

}  // namespace

void run(std::span<const RowView> table, Table& lines) {
    // The first row holds the safety days, the others one item each.
    if (table.size() < 2 || table.size() > items.rowLimit + 1 || table.front().size() != 1) {
        throw Refusal{.rule = RefusalRule::Invalid};
    }
    const std::int64_t reserveDays =
        parseBoundedInt(table.front().front(), StockLimits::safetyDays, 0, 0);

    // Views of cells that outlive the run.
    // Its nodes come from one arena, freed at once when the run ends.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_set<std::string_view, NameHash> seenNames(&arena);
    seenNames.reserve(table.size());
    // Written as the rows are accepted; a later failure takes it all back.
    ReportWriter report(lines);
    report.line("Item", "Target", "Packs", "Units", "Cost_KZT");
    std::int64_t costSum = 0;
    std::int64_t unitSum = 0;
    std::int64_t orderCount = 0;
    for (std::size_t index = 1; index < table.size(); ++index) {
        const RowView row = table[index];
        if (row.size() != items.columns.size()) refuseInput(RefusalRule::Invalid, index);
        const CellView name = row[nameColumn];
        if (!passesNameRule(name)) refuseInput(RefusalRule::Name, index, nameColumn);
        if (!seenNames.insert(name).second) {
            refuseRepeated(RefusalRule::Repeat, table, 1, index, nameColumn);
        }
        const auto number = [&](std::size_t column) {
            return parseBoundedInt(row[column], items.columns[column].range, index, column);
        };
        const std::int64_t onHand = number(1);
        const std::int64_t dailyUse = number(2);
        const std::int64_t leadDays = number(3);
        const std::int64_t packSize = number(4);
        const std::int64_t unitCost = number(5);

        const std::int64_t target = dailyUse * (reserveDays + leadDays);
        const std::int64_t need = target > onHand ? target - onHand : 0;
        const std::int64_t packs = (need + packSize - 1) / packSize;
        const std::int64_t units = packs * packSize;
        const std::int64_t cost = units * unitCost;
        costSum += cost;
        unitSum += units;
        if (units > 0) ++orderCount;
        report.line(name, target, packs, units, cost);
    }

    report.line("TOTAL", costSum, orderCount, unitSum);
    report.commit();
}

}  // namespace PurchasePlanEngine
