#pragma once
// Amounts as the exchange files write them: digits, then a decimal point or
// comma and up to two decimals (7745.7, 42531.32, 85000.00).
#include <optional>
#include <string_view>

#include "statement/bank_statement.h"

// The exact amount in tiyn, or nothing for any other text (a sign, spaces,
// grouping, three decimals, more than fifteen digits of whole tenge).
std::optional<Tiyn> parseTiyn(std::string_view text);
