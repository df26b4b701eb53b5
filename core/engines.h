#pragma once
// The three calculation engines. Each appends its report text to engineOutput
// or throws std::runtime_error, in which case nothing was appended.
#include "core/table.h"

namespace PurchasePlanEngine {
void run(const Table& table);
}
namespace ReconciliationEngine {
void run(const Table& table);
}
namespace ScheduleEngine {
void run(const Table& table);
}
