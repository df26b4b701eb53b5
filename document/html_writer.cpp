/*
 * Writes the whole HTML report into one string, from top to bottom: head with the style sheet,
 * banner, summary cards, the input tables, the report table and, if asked for, the time it was
 * made. Both public functions go through writePage, which bundles rules, language and wording into
 * a Page that the part writers read. Text is escaped on its way in, while helpers with "escaped"
 * in a parameter's name insert what they get unchanged. Some helpers leave elements open for their
 * caller to close, so the order of calls decides whether the tags match.
 */
#include "document/html_writer.h"

#include "codec/text_encoding.h"
#include "document/group_digits.h"
#include "document/html_parts.h"
#include "document/report_figures.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace {

// The window shows a card value this long in its smaller strong font.
constexpr std::size_t longValueUnits = 17;

// The page declares UTF-8, so window texts are converted before they are escaped.
void appendText(std::string& out, std::u16string_view text) {
    appendEscaped(out, utf16ToUtf8(text));
}

// <tag class="...">text</tag>, the class left out when empty.
void appendElement(std::string& out, std::string_view tag, std::string_view className,
                   std::string_view escapedText) {
    // Nothing is escaped here: the text must already be, and tag and class must be plain names.
    out.append("<").append(tag);
    if (!className.empty()) out.append(" class=\"").append(className).append("\"");
    out.append(">").append(escapedText).append("</").append(tag).append(">");
}

// For arguments of appendElement and appendCaption. Those take views, and the temporary string
// lives until the call returns, so the result must not be stored as a view.
std::string escaped(std::u16string_view text) {
    std::string out;
    appendText(out, text);
    return out;
}

// What every part of the page is written for.
struct Page {
    // References, not copies: a Page must not outlive the rules it was made from.
    const ToolRules& rules;
    Language language;
    const ToolProfile& profile;
};

void appendHead(std::string& out, const Page& page, std::u16string_view fileName) {
    const ToolProfile& profile = page.profile;
    out.append("<!DOCTYPE html>\n<html lang=\"").append(languageId(page.language));
    out.append("\">\n<head>\n<meta charset=\"utf-8\">\n");
    out.append("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    out.append("<title>");
    appendText(out, profile.windowTitle);
    appendText(out, detailSeparator);
    appendText(out, fileName);
    // The style sheet goes in unescaped, since browsers do not decode character references inside
    // a style element and the quoted font names would break.
    out.append("</title>\n<style>\n").append(htmlStyle(page.rules.tool));
    out.append("</style>\n</head>\n");
}

void appendBanner(std::string& out, const Page& page, std::u16string_view fileName) {
    const ToolProfile& profile = page.profile;
    out.append("<header>");
    appendElement(out, "h1", "", escaped(profile.windowTitle));
    appendElement(out, "p", "", escaped(toolHint(page.rules.tool, page.language)));
    out.append("</header>\n<div class=\"strip\">");
    appendText(out, fileName);
    out.append("</div>\n");
}

void appendCards(std::string& out, const Page& page, const Document& document,
                 const Report& report) {
    const ToolProfile& profile = page.profile;
    out.append("<div class=\"cards\">\n");
    // The labels decide how many cards there are; a label without a total keeps the dash.
    for (std::size_t k = 0; k < profile.summaryLabels.size(); ++k) {
        std::u16string value = u"\u2014";
        // The document is asked, not the totals, because buildReport fills the totals of an empty
        // document with "0" and the cards would show zeros instead of dashes.
        if (!document.primary.empty() && k < report.totals.size()) {
            value = summaryValueText(page.rules, page.language, report.totals[k], k);
        }
        out.append("<div class=\"card\">");
        appendElement(out, "div", "label", escaped(profile.summaryLabels[k]));
        // The length is taken before escaping, so character references do not count: 17 UTF-16
        // units still get the large font, 18 get the smaller one.
        appendElement(out, "div", value.size() > longValueUnits ? "value long" : "value",
                      escaped(value));
        out.append("</div>\n");
    }
    out.append("</div>\n");
}

// A table's caption, and at its right a detail (the safety days, the
// timeline's legend) unless that is empty.
void appendCaption(std::string& out, std::string_view escapedTitle,
                   std::string_view escapedDetail) {
    out.append("<div class=\"caption\">");
    appendElement(out, "h2", "", escapedTitle);
    if (!escapedDetail.empty()) appendElement(out, "p", "", escapedDetail);
    out.append("</div>\n");
}

// Leaves the row and the thead open so that the report can add its timeline column; each caller
// closes both.
void appendHeaderRow(std::string& out, const std::vector<std::u16string>& titles) {
    out.append("<thead><tr>");
    for (const std::u16string& title : titles) appendElement(out, "th", "", escaped(title));
}

void appendInputTable(std::string& out, const Page& page, std::size_t index, const Table& table,
                      const Cell& safetyDays) {
    const ToolProfile& profile = page.profile;
    // The title is escaped first and then extended, so what follows must be escaped as well; the
    // row count is bare digits and needs none.
    std::string title = escaped(profile.tableTitles[index]);
    appendText(title, detailSeparator);
    title.append(std::to_string(table.size()));
    std::string detail;
    // For a tool with safety days this detail is repeated above each input table.
    if (page.rules.safetyDays) {
        detail = escaped(text(page.language, TextId::Safety));
        appendText(detail, detailSeparator);
        appendEscaped(detail, safetyDays);
    }
    out.append("<section>\n");
    appendCaption(out, title, detail);
    out.append("<table>");
    // The same index picks the title, the columns and the table, so the profile's lists must
    // follow the order of rules.tables.
    appendHeaderRow(out, profile.inputColumns[index]);
    out.append("</tr></thead>\n<tbody>\n");
    for (const Row& row : table) {
        out.append("<tr>");
        for (const Cell& cell : row) {
            out.append("<td>");
            // Input cells appear as they are stored, without the digit grouping that the report's
            // figures get.
            appendEscaped(out, cell);
            out.append("</td>");
        }
        out.append("</tr>\n");
    }
    out.append("</tbody></table>\n</section>\n");
}

void appendReportTable(std::string& out, const Page& page, const Document& document,
                       const Report& report) {
    const ToolProfile& profile = page.profile;
    const bool timeline = page.rules.timelineColumn.has_value();
    const std::size_t figuresFrom = page.rules.firstFigureColumn;
    // The first total is the length of the plan. The header and each bar are scaled by this one
    // value; with no totals it is an empty cell.
    const Cell totalDays = report.totals.empty() ? Cell() : report.totals[0];
    out.append("<section>\n");
    appendCaption(out, escaped(profile.reportTitle),
                  timeline ? escaped(text(page.language, TextId::CriticalKey)) : std::string());
    out.append("<table>");
    appendHeaderRow(out, profile.reportColumns);
    // The timeline is not among reportColumns, so it has to be added in three places that must
    // agree: here, in each row and in the colspan of the empty row.
    if (timeline) {
        out.append("<th class=\"timeline\"><span>");
        appendText(out, text(page.language, TextId::Gantt));
        out.append("</span>");
        appendTimelineDays(out, totalDays);
        out.append("</th>");
    }
    out.append("</tr></thead>\n<tbody>\n");
    for (const Row& row : report.rows) {
        out.append("<tr>");
        for (std::size_t j = 0; j < row.size(); ++j) {
            out.append("<td>");
            // The figures are the engine's digits; IDs and names are data.
            if (j >= figuresFrom) {
                appendGroupedDigits(page.language, out, row[j]);
            } else {
                appendEscaped(out, row[j]);
            }
            out.append("</td>");
        }
        if (timeline) {
            out.append("<td class=\"timeline\">");
            appendTimelineRow(out, row, totalDays);
            out.append("</td>");
        }
        out.append("</tr>\n");
    }
    if (document.primary.empty()) {
        // The message spans the full width: with 6 report columns and a timeline the colspan is 7.
        const std::size_t columns = profile.reportColumns.size() + (timeline ? 1 : 0);
        out.append("<tr><td class=\"empty\" colspan=\"").append(std::to_string(columns));
        out.append("\">");
        appendText(out, text(page.language, TextId::Empty));
        out.append("</td></tr>\n");
    }
    out.append("</tbody></table>\n</section>\n");
}

// Two digits, a leading zero kept.
std::u16string twoDigits(int value) {
    // 7 gives "07", and hundreds are dropped, so 123 would give "23". The casts are needed because
    // braces do not allow narrowing from int.
    return {static_cast<char16_t>(u'0' + value / 10 % 10),
            static_cast<char16_t>(u'0' + value % 10)};
}

// "20.12.2026 17:05" as Russian and Kazakh write dates, ISO order in English.
std::u16string madeAtLine(Language language, const LocalTime& made) {
    // The year is written with as many digits as it has, without padding.
    const std::u16string year = utf8ToUtf16(std::to_string(made.year));
    const std::u16string time = twoDigits(made.hour) + u":" + twoDigits(made.minute);
    const std::u16string date =
        language == Language::English
            ? year + u"-" + twoDigits(made.month) + u"-" + twoDigits(made.day)
            : twoDigits(made.day) + u"." + twoDigits(made.month) + u"." + year;
    // In English the sample moment above reads "2026-12-20 17:05".
    return format(language, TextId::MadeAt, {date + u" " + time});
}

std::string writePage(const ToolRules& rules, Language language, const Document& document,
                      const Report& report, std::u16string_view fileName, const LocalTime* made) {
    const Page page{rules, language, profileFor(rules.tool, language)};
    std::string out;
    appendHead(out, page, fileName);
    out.append("<body>\n");
    appendBanner(out, page, fileName);
    appendCards(out, page, document, report);
    // Input tables come in the order of rules.tables, before the report made from them.
    for (std::size_t index = 0; index < rules.tables.size(); ++index) {
        appendInputTable(out, page, index, tableAt(document, static_cast<int>(index)),
                         document.safetyDays);
    }
    appendReportTable(out, page, document, report);
    // A null pointer means no time line. The moment is passed in rather than read from a clock
    // here, so equal arguments give equal pages.
    if (made) {
        appendElement(out, "p", "made", escaped(madeAtLine(language, *made)));
        out.append("\n");
    }
    out.append("</body>\n</html>\n");
    return out;
}

}  // namespace

std::string HtmlWriter::write(const ToolRules& rules, Language language, const Document& document,
                              const Report& report, std::u16string_view fileName) {
    return writePage(rules, language, document, report, fileName, nullptr);
}

std::string HtmlWriter::writeMadeAt(const ToolRules& rules, Language language,
                                    const Document& document, const Report& report,
                                    std::u16string_view fileName, const LocalTime& made) {
    // The pointer is used during the call and not kept, so a temporary moment will do.
    return writePage(rules, language, document, report, fileName, &made);
}
