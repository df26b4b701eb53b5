#pragma once
// The limits of the three tools' inputs: row counts and the ranges of their
// whole numbers, shared by the engines and the row checks above them.
#include <cstddef>
#include <cstdint>

struct Range {
    std::int32_t min;
    std::int32_t max;
};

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
