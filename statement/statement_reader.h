#pragma once
// A statement file read into its accounts, balance sections and documents.
// Keys are matched whatever their letter case and unknown keys are passed
// over; a file cut short, or an amount written otherwise than the format
// allows, is refused, so a statement is never taken in part.
#include <string_view>

#include "statement/bank_statement.h"

// Throws a StatementRefusal.
BankStatement readBankStatement(std::string_view bytes);
