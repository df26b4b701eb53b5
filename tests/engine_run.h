#pragma once
// Runs an engine behind a marker line in the lines it fills, so a test sees
// both what the engine appended, as text (cells joined by tabs, lines ended
// by line feeds), and that a failure appended nothing.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/table.h"
#include "thrown_text.h"

struct EngineRun {
    std::string appended;  // what the run added after the marker
    std::string error;     // the refusal written out, empty on success
    bool markerKept = false;
};

// A prefix followed by a number, for generated IDs and names.
inline std::string numbered(std::string prefix, long long number) {
    return prefix.append(std::to_string(number));
}

using Engine = void (*)(std::span<const RowView>, Table&);

inline EngineRun runEngine(Engine run, const Table& table) {
    const Row marker{"marker"};
    Table lines{marker};
    EngineRun result;
    TableView view = viewOf(table);
    result.error = ruleViolationOf([&] { run(view.rows(), lines); });
    result.markerKept = !lines.empty() && lines.front() == marker;
    for (std::size_t i = 1; result.markerKept && i < lines.size(); ++i) {
        for (std::size_t j = 0; j < lines[i].size(); ++j) {
            result.appended.append(j == 0 ? "" : "\t").append(lines[i][j]);
        }
        result.appended.push_back('\n');
    }
    return result;
}

// A table and the first rule violation the engine reports for it.
struct FailureCase {
    Table table;
    std::string message;
};

// Each case fails with its message and appends nothing to the lines.
inline void expectFailures(Engine run, std::span<const FailureCase> cases) {
    for (const FailureCase& c : cases) {
        const EngineRun result = runEngine(run, c.table);
        EXPECT_EQ(result.error, c.message);
        EXPECT_TRUE(result.markerKept) << c.message;
        EXPECT_EQ(result.appended, "") << c.message;
    }
}
