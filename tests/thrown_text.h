#pragma once
// The English text of an engine's rule violation, for the tests of failures.
#include <functional>
#include <stdexcept>
#include <string>

// The message of the rule violation the call raised, or "" when it passed.
inline std::string ruleViolationOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}
