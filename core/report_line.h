#pragma once
// Appends one report line to an engine's private buffer: the fields joined by
// one tab, ended by one line feed, numbers as plain decimal.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/table.h"

inline void appendReportField(std::string& buffer, std::string_view text) { buffer.append(text); }

inline void appendReportField(std::string& buffer, std::int64_t number) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    buffer.append(digits, result.ptr);
}

template <typename First, typename... Rest>
void appendReportLine(std::string& buffer, const First& first, const Rest&... rest) {
    appendReportField(buffer, first);
    ((buffer.push_back('\t'), appendReportField(buffer, rest)), ...);
    buffer.push_back('\n');
}

// Hands a finished report to the shared stream in one piece.
inline void publishReport(std::string_view report) { engineOutput.write(report); }
