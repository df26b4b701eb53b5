#pragma once
// The limits of the three tools' inputs: names, IDs, row counts and the
// ranges of their whole numbers, shared by the engines and the row checks
// above them.
#include <cstddef>
#include <cstdint>

struct Range {
    std::int32_t min;
    std::int32_t max;
};

// A product's or a task's name: 1 to 48 UTF-16 units. The engines, which
// take UTF-8 as it is, bound it by four bytes a unit.
namespace NameLimits {
inline constexpr std::size_t units = 48;
inline constexpr std::size_t bytes = 4 * units;
}  // namespace NameLimits

// An ID: 1 to 16 bytes, as the ID rule says.
namespace IdLimits {
inline constexpr std::size_t bytes = 16;
}  // namespace IdLimits

namespace StockLimits {
inline constexpr std::size_t items = 500;
inline constexpr Range safetyDays{0, 365};
inline constexpr Range onHand{0, 999999};
inline constexpr Range dailyUse{0, 9999};
inline constexpr Range leadDays{0, 365};
inline constexpr Range packSize{1, 99999};
inline constexpr Range unitCost{0, 9999999};
}  // namespace StockLimits

namespace PaymentLimits {
inline constexpr std::size_t invoices = 500;
inline constexpr std::size_t payments = 500;
inline constexpr Range amount{1, 999999999};
}  // namespace PaymentLimits

namespace PlanLimits {
inline constexpr std::size_t tasks = 100;
inline constexpr Range duration{1, 365};
}  // namespace PlanLimits
