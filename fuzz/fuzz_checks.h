#pragma once
// What every fuzz target asserts: failures are the system's own user
// messages, and anything else stops the run as a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/refusal.h"
#include "document/user_message.h"
#include "model/document.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace fuzz {

[[noreturn]] inline void finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

inline void check(bool condition, const char* what) {
    if (!condition) finding(what);
}

// The tool and language an input is tried with.
struct Target {
    ToolKind tool;
    Language language;
    const ToolRules& rules() const { return rulesFor(tool); }
    const ToolProfile& profile() const { return profileFor(tool, language); }
    const std::u16string& text(TextId id) const { return ::text(language, id); }
};

// The input as a data file of every tool: its first byte picks the language
// (so every input reaches every profile), the rest is the file's text.
template <typename Body>
void forEachTool(const std::uint8_t* data, std::size_t size, Body body) {
    if (size == 0) return;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        body(Target{tool, static_cast<Language>(data[0] % 3)}, text);
    }
}

inline bool isDecimal(std::u16string_view text) {
    if (text.empty()) return false;
    for (char16_t unit : text) {
        if (unit < u'0' || unit > u'9') return false;
    }
    return true;
}

// header, LF, the "numbers" text, a space, min, en dash, max, full stop; the
// header is a column title of the tool or the safety-days title.
inline bool isRangeMessage(const Target& target, std::u16string_view message) {
    const std::u16string numbers = u"\n" + target.text(TextId::Numbers) + u" ";
    const std::size_t at = message.find(numbers);
    if (at == std::u16string_view::npos || !message.ends_with(u'.')) return false;
    const std::u16string_view header = message.substr(0, at);
    bool known = header == target.text(TextId::Safety);
    for (const auto& columns : target.profile().inputColumns) {
        for (const std::u16string& column : columns) known = known || header == column;
    }
    const std::u16string_view range =
        message.substr(at + numbers.size(), message.size() - at - numbers.size() - 1);
    const std::size_t dash = range.find(u'\u2013');
    return known && dash != std::u16string_view::npos && isDecimal(range.substr(0, dash)) &&
           isDecimal(range.substr(dash + 1));
}

// A message the reader, the row checks or the report builder may throw: a
// catalogue text, a mapped engine error with its detail line, or a range message.
inline bool isSystemMessage(const Target& target, std::u16string_view message) {
    for (const TextId id :
         {TextId::Read, TextId::Invalid, TextId::Limit, TextId::InvoiceFirst, TextId::Name}) {
        if (message == target.text(id)) return true;
    }
    for (const TextId id : {TextId::Repeat, TextId::Id, TextId::Refs, TextId::Cycle,
                            TextId::Missing, TextId::Conflict, TextId::Name}) {
        const std::u16string& shown = target.text(id);
        if (message == shown) return true;
        // The detail is at most 64 bytes of UTF-8, so at most 64 UTF-16 units.
        if (message.starts_with(shown) && message.size() > shown.size() &&
            message[shown.size()] == u'\n' && message.size() - shown.size() - 1 <= 64) {
            return true;
        }
    }
    return isRangeMessage(target, message);
}

// Runs a step that may fail only with a refusal the user reads as one of the
// system's messages; true when it succeeded.
template <typename Step>
bool succeeds(const Target& target, Step step) {
    try {
        step();
        return true;
    } catch (const Refusal& refusal) {
        check(isSystemMessage(target, refusalText(refusal, target.tool, target.language)),
              "a failure that is not one of the system's messages");
        return false;
    } catch (...) {
        finding("an exception other than a refusal");
    }
}

}  // namespace fuzz
