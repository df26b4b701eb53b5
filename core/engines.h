#pragma once
// The three calculation engines. Each reads its input rows as views and
// appends its report lines to lines, or throws a Refusal naming the row and
// column of its input where the rule is about one, in which case nothing was
// appended.
#include <span>

#include "core/table.h"

namespace PurchasePlanEngine {
void run(std::span<const RowView> table, Table& lines);
}
namespace ReconciliationEngine {
void run(std::span<const RowView> table, Table& lines);
}
namespace ScheduleEngine {
void run(std::span<const RowView> table, Table& lines);
}
