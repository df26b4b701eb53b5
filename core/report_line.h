#pragma once
// Writes an engine's report lines straight into the shared stream: fields
// joined by one tab, lines ended by one line feed, numbers as plain decimal.
#include <charconv>
#include <cstdint>
#include <string_view>

#include "core/table.h"

// Unless the run commits, the stream is cut back to where it stood when the
// writer was made, so a failing engine leaves no text behind. Writing in place
// keeps the stream's buffer from run to run instead of growing a new one.
class ReportWriter {
  public:
    ReportWriter() : start_(engineOutput.view().size()) {}
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;
    ~ReportWriter() {
        if (!committed_) engineOutput.truncate(start_);
    }

    template <typename First, typename... Rest>
    void line(const First& first, const Rest&... rest) {
        field(first);
        ((engineOutput.write("\t"), field(rest)), ...);
        engineOutput.write("\n");
    }

    void commit() { committed_ = true; }

  private:
    static void field(std::string_view text) { engineOutput.write(text); }

    static void field(std::int64_t number) {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, number);
        engineOutput.write(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
    }

    std::size_t start_;
    bool committed_ = false;
};
