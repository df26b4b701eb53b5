#pragma once
// Writes an engine's report lines straight into the shared output: one cell
// per field, numbers in plain decimal.
#include <charconv>
#include <cstdint>
#include <string_view>

#include "core/engine_output.h"

// Unless the run commits, the output is cut back to where it stood when the
// writer was made, so a failing engine leaves no line behind.
class ReportWriter {
  public:
    ReportWriter() : start_(engineOutput.lines().size()) {}
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;
    ~ReportWriter() {
        if (!committed_) engineOutput.truncate(start_);
    }

    template <typename... Fields>
    void line(const Fields&... fields) {
        Row& row = engineOutput.lines().emplace_back();
        row.reserve(sizeof...(fields));
        (append(row, fields), ...);
    }

    void commit() { committed_ = true; }

  private:
    static void append(Row& row, std::string_view text) { row.emplace_back(text); }

    static void append(Row& row, std::int64_t number) {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, number);
        row.emplace_back(digits, result.ptr);
    }

    std::size_t start_;
    bool committed_ = false;
};
