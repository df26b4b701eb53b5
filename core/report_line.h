#pragma once
// Writes an engine's report lines into the lines it was given: one cell per
// field, numbers in plain decimal.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/table.h"

// Unless the run commits, the lines are cut back to where they stood when the
// writer was made, so a failing engine leaves no line behind.
class ReportWriter {
  public:
    explicit ReportWriter(Table& lines) : lines_(lines), start_(lines.size()) {}
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;
    ~ReportWriter() {
        if (!committed_) lines_.resize(start_);
    }

    template <typename... Fields>
    void line(const Fields&... fields) {
        Row& row = lines_.emplace_back();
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

    Table& lines_;
    std::size_t start_;
    bool committed_ = false;
};
