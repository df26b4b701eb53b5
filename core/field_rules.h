#pragma once
// Field rules shared by the engines and the row checks. Violations are
// std::runtime_error with exact English messages that the report builder maps.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/table.h"

Row splitFields(std::string_view text, char separator);
Cell trimField(std::string_view text);
void require(bool condition, const std::string& message);
void checkId(std::string_view cell);
std::int64_t parseBoundedInt(const Cell& cell, std::int64_t minimum, std::int64_t maximum);
void checkName(const Cell& cell);
