#pragma once
// A refusal the engines and field rules throw, written out for the tests of
// failures: its rule, the row and column where it names them, and the detail.
#include <functional>
#include <string>

#include "core/refusal.h"

inline std::string ruleNameOf(RefusalRule rule) {
    switch (rule) {
        case RefusalRule::Invalid:
            return "Invalid";
        case RefusalRule::Name:
            return "Name";
        case RefusalRule::Id:
            return "Id";
        case RefusalRule::Repeat:
            return "Repeat";
        case RefusalRule::Conflict:
            return "Conflict";
        case RefusalRule::Refs:
            return "Refs";
        case RefusalRule::Missing:
            return "Missing";
        case RefusalRule::Cycle:
            return "Cycle";
        default:
            return "rule " + std::to_string(static_cast<int>(rule));
    }
}

// "Repeat row 2 column 0 after row 1: A", "Invalid row 1", "Invalid"; "" when
// the call passed.
inline std::string ruleViolationOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Refusal& refusal) {
        std::string text = ruleNameOf(refusal.rule);
        if (refusal.row) text += " row " + std::to_string(*refusal.row);
        if (refusal.column) text += " column " + std::to_string(*refusal.column);
        if (refusal.otherRow) text += " after row " + std::to_string(*refusal.otherRow);
        if (refusal.detail) text += ": " + *refusal.detail;
        return text;
    }
    return "";
}
