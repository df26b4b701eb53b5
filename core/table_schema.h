#pragma once
// What each input table holds: the kind of each column and the range of its
// whole numbers, the most rows the table may have and the tag its lines carry
// in a data file. One description per table, read by the engines and by the
// row checks above them alike.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/tool_limits.h"

enum class ColumnKind {
    Name,          // 1 to NameLimits::units UTF-16 units without control characters
    Id,            // the ID rule
    Number,        // a whole number within the column's range
    InvoiceId,     // a payment's invoice: an ID
    Predecessors,  // a list of task IDs, "-" for none
};

struct ColumnSchema {
    ColumnKind kind;
    Range range = {};  // of a Number column
};

struct TableSchema {
    // The first cell of the table's lines in a data file; empty where the
    // lines carry none.
    std::string_view tag;
    std::size_t rowLimit;
    std::span<const ColumnSchema> columns;
};

namespace TableSchemas {

inline constexpr std::array<ColumnSchema, 6> stockItemColumns{{
    {ColumnKind::Name},
    {ColumnKind::Number, StockLimits::onHand},
    {ColumnKind::Number, StockLimits::dailyUse},
    {ColumnKind::Number, StockLimits::leadDays},
    {ColumnKind::Number, StockLimits::packSize},
    {ColumnKind::Number, StockLimits::unitCost},
}};
inline constexpr TableSchema stockItems{"", StockLimits::items, stockItemColumns};

inline constexpr std::array<ColumnSchema, 2> invoiceColumns{{
    {ColumnKind::Id},
    {ColumnKind::Number, PaymentLimits::amount},
}};
inline constexpr TableSchema invoices{"I", PaymentLimits::invoices, invoiceColumns};

inline constexpr std::array<ColumnSchema, 3> paymentColumns{{
    {ColumnKind::Id},
    {ColumnKind::InvoiceId},
    {ColumnKind::Number, PaymentLimits::amount},
}};
inline constexpr TableSchema payments{"P", PaymentLimits::payments, paymentColumns};

inline constexpr std::array<ColumnSchema, 4> taskColumns{{
    {ColumnKind::Id},
    {ColumnKind::Name},
    {ColumnKind::Number, PlanLimits::duration},
    {ColumnKind::Predecessors},
}};
inline constexpr TableSchema tasks{"", PlanLimits::tasks, taskColumns};

}  // namespace TableSchemas
