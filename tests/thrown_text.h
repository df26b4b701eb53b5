#pragma once
// The text of what a call throws, for the tests of failures: the localized
// user message, or the English text of a rule violation.
#include <functional>
#include <stdexcept>
#include <string>

#include "document/decimal_mark.h"

// The thrown user message, or "(no failure)" when the call succeeded.
inline std::u16string userMessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::u16string& message) {
        return message;
    } catch (const UnsettledDecimalMark& unsettled) {
        return unsettled.message;
    }
    return u"(no failure)";
}

// The message of the rule violation the call raised, or "" when it passed.
inline std::string ruleViolationOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}
