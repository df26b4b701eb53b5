#pragma once
// Runs an engine behind a marker in the shared stream, so a test sees both
// what the engine appended and that a failure appended nothing.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/table.h"
#include "thrown_text.h"

struct EngineRun {
    std::string appended;  // what the run added after the marker
    std::string error;     // the failure's message, empty on success
    bool markerKept = false;
};

// A prefix followed by a number, for generated IDs and names.
inline std::string numbered(std::string prefix, long long number) {
    return prefix.append(std::to_string(number));
}

inline EngineRun runEngine(void (*run)(const Table&), const Table& table) {
    static const std::string marker = "marker\n";
    engineOutput.clear();
    engineOutput.write(marker);
    EngineRun result;
    result.error = ruleViolationOf([&] { run(table); });
    const std::string text(engineOutput.view());
    result.markerKept = text.starts_with(marker);
    if (result.markerKept) result.appended = text.substr(marker.size());
    engineOutput.clear();
    return result;
}

// A table and the first rule violation the engine reports for it.
struct FailureCase {
    Table table;
    std::string message;
};

// Each case fails with its message and appends nothing to the stream.
inline void expectFailures(void (*run)(const Table&), std::span<const FailureCase> cases) {
    for (const FailureCase& c : cases) {
        const EngineRun result = runEngine(run, c.table);
        EXPECT_EQ(result.error, c.message);
        EXPECT_TRUE(result.markerKept) << c.message;
        EXPECT_EQ(result.appended, "") << c.message;
    }
}
