/*
 * Checks the HTML page built from a parsed table and its report. Each page test follows the same
 * path: a ToolContext gives the rules, the rules parse the sample and build the report, and the
 * writer turns document and report into one string that is searched for markup. The last test
 * compares the two ways of writing the page, with and without the line that says when it was made.
 */
#include "document/html_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "codec/text_encoding.h"
#include "document/html_parts.h"
#include "document/report_builder.h"
#include "document/tsv_reader.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "tool_context.h"

namespace {

// Resumes one character after each match rather than behind it, so overlapping matches would count
// separately.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(HtmlWriter, EscapesEveryCharacterThatCouldMakeMarkup) {
    struct Case {
        std::string text, escaped;
    };
    // Ampersands are escaped even where the text already looks like an entity, so &amp; gains a
    // second amp;. The case with a zero byte gives its lengths, 3 and 6, because a plain literal
    // would end at that byte and hide the sign after it.
    const Case cases[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"Tom & \"Jerry's\"", "Tom &amp; &quot;Jerry&#39;s&quot;"},
        {"&amp;", "&amp;amp;"},
        {"Бумага А4 ₸", "Бумага А4 ₸"},
        {"", ""},
        {std::string("a\0<", 3), std::string("a\0&lt;", 6)},
    };
    for (const Case& c : cases) {
        // Starting from a non-empty string shows that the function appends and keeps what was
        // there.
        std::string out = "x";
        appendEscaped(out, c.text);
        EXPECT_EQ(out, "x" + c.escaped);
    }
}

// One file that fetches nothing and runs nothing, in the user's language.
TEST(HtmlWriter, EverySampleIsOneSelfContainedPage) {
    const char* tags[] = {"ru", "kk", "en"};
    for (const ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        for (const Language language : {Language::Russian, Language::Kazakh, Language::English}) {
            const ToolContext context{tool, language};
            const Document document =
                TsvReader::parse(context.rules(), context.profile().sampleTsv);
            const std::string html =
                HtmlWriter::write(context.rules(), context.language, document,
                                  buildReport(context.rules(), document), u"a.tsv");
            // The language's numeric value is the index, so the order of tags must follow the
            // order of the Language values.
            const std::string tag = tags[static_cast<int>(language)];
            EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"" + tag + "\">"));
            EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
            // These are plain substring searches over the whole page, so sample text holding one
            // of them would fail as well.
            for (const char* fetching :
                 {"<script", "<link", "<img", "src=", "href", "url(", "@import", "http"}) {
                EXPECT_EQ(html.find(fetching), std::string::npos) << fetching;
            }
            // The plan draws one bar for each primary row; the other two tools draw none.
            EXPECT_EQ(occurrences(html, "<svg class=\"bar\""),
                      tool == ToolKind::Plan ? document.primary.size() : 0);
        }
    }
}

// As the window shows a table without rows: every card a dash, the hint to
// add the first row.
TEST(HtmlWriter, AnEmptyDocumentShowsDashesAndTheHint) {
    for (const ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        const ToolContext context{tool, Language::English};
        const Document document;
        const std::string html =
            HtmlWriter::write(context.rules(), context.language, document,
                              buildReport(context.rules(), document), u"a.tsv");
        EXPECT_EQ(occurrences(html, "<div class=\"value\">\u2014</div>"),
                  context.profile().summaryLabels.size());
        // The hint is UTF-16 in the text table and the page is UTF-8, hence the conversion before
        // the search.
        EXPECT_EQ(occurrences(html, utf16ToUtf8(context.text(TextId::Empty))), 1U);
        EXPECT_EQ(occurrences(html, "<tr><td>"), 0U);
        EXPECT_EQ(occurrences(html, "<text "), 0U);
    }
}

}  // namespace

// The window's export: the same page and one line before its end saying when
// it was made, the date as each language writes it.
TEST(HtmlWriter, TheWindowsPageAddsOneLineWithWhenItWasMade) {
    // Month, day, hour and minute are single digits in the input, so each expected line also shows
    // the padding with zeros.
    const std::pair<Language, const char*> lines[] = {
        {Language::Russian, "<p class=\"made\">Составлено 05.03.2026 09:07</p>\n"},
        {Language::Kazakh, "<p class=\"made\">Жасалған уақыты: 05.03.2026 09:07</p>\n"},
        {Language::English, "<p class=\"made\">Made 2026-03-05 09:07</p>\n"},
    };
    for (const auto& [language, line] : lines) {
        const ToolContext context{ToolKind::Stock, language};
        const Document document = TsvReader::parse(context.rules(), context.profile().sampleTsv);
        const Report report = buildReport(context.rules(), document);
        const std::string page =
            HtmlWriter::write(context.rules(), language, document, report, u"a.tsv");
        const std::string end = "</body>\n</html>\n";
        // Must hold before the substr below, whose length would wrap around on a page shorter than
        // the ending.
        ASSERT_TRUE(page.ends_with(end));
        EXPECT_EQ(HtmlWriter::writeMadeAt(context.rules(), language, document, report, u"a.tsv",
                                          {2026, 3, 5, 9, 7}),
                  page.substr(0, page.size() - end.size()) + line + end);
    }
}
