#pragma once
// The tool and language a test works in: their rules and words, and what a
// call refuses as the user reads it.
#include <functional>
#include <string>
#include <string_view>

#include "core/refusal.h"
#include "document/decimal_mark.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

struct ToolContext {
    ToolKind tool = ToolKind::Stock;
    Language language = Language::Russian;

    const ToolRules& rules() const { return rulesFor(tool); }
    const ToolProfile& profile() const { return profileFor(tool, language); }
    std::u16string text(TextId id) const { return ::text(language, id); }
    Document sample() const { return TsvReader::parse(rules(), profile().sampleTsv); }

    // The refusal's text, or "(no failure)" when the call succeeded.
    std::u16string messageOf(const std::function<void()>& call) const {
        try {
            call();
        } catch (const Refusal& refusal) {
            return refusalText(refusal, tool, language);
        } catch (const UnsettledDecimalMark& unsettled) {
            return refusalText(unsettled.refusal, tool, language);
        }
        return u"(no failure)";
    }
};
