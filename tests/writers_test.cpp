/*
 * Checks the exact bytes that the TSV and CSV writers produce. TSV cases parse text into a
 * document, write it and compare, so they lean on the reader too. CSV cases feed the writer a
 * hand-made report or one from buildReport, with titles taken from a tool profile. Both formats
 * are expected to end lines with CR LF.
 */
#include "document/writers.h"

#include <gtest/gtest.h>

#include <string>

#include "codec/text_encoding.h"
#include "document/report_builder.h"
#include "document/tsv_reader.h"
#include "text/tool_profiles.h"
#include "tool_context.h"

namespace {

// Puts a CR before every LF, so "a\nb" becomes "a\r\nb". The input must hold bare LFs, since an
// existing CR LF would gain a second CR.
std::string withCrLf(const std::string& text) {
    std::string result;
    for (const char byte : text) {
        if (byte == '\n') result.push_back('\r');
        result.push_back(byte);
    }
    return result;
}

// Builds an expected CSV line without doubling quotes or guarding formulas, so it suits only
// titles that need neither. An empty first text still leaves two quotes in line, so the next cell
// gets its semicolon.
std::string csvLine(const std::vector<std::u16string>& texts) {
    std::string line;
    for (const std::u16string& text : texts) {
        line += (line.empty() ? "\"" : ";\"") + utf16ToUtf8(text) + "\"";
    }
    return line + "\r\n";
}

TEST(TsvWriter, EverySampleRoundTrips) {
    for (const ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        for (const Language language : {Language::Russian, Language::Kazakh, Language::English}) {
            const ToolContext context{tool, language};
            const std::string& sample = context.profile().sampleTsv;
            const Document document = TsvReader::parse(context.rules(), sample);
            const std::string written = TsvWriter::write(context.rules(), document);
            EXPECT_EQ(written, withCrLf(sample));
            // Parsing the CR LF output must give an equal document, so the added CRs may not end
            // up in the last field.
            EXPECT_EQ(TsvReader::parse(context.rules(), written), document);
        }
    }
}

TEST(TsvWriter, WritesInvoicesFirstAndNormalizedPredecessors) {
    const ToolContext context{ToolKind::Payments, Language::English};
    const Document payments =
        TsvReader::parse(context.rules(), "P\tP1\t101\t5\nI\t101\t10\nP\tP2\t102\t6\nI\t102\t7\n");
    EXPECT_EQ(TsvWriter::write(context.rules(), payments),
              "I\t101\t10\r\nI\t102\t7\r\nP\tP1\t101\t5\r\nP\tP2\t102\t6\r\n");

    const ToolRules& planRules = rulesFor(ToolKind::Plan);
    // An empty predecessor field comes out as "-", and " A , C " loses its spaces. C is no row of
    // this plan, yet it survives parsing and writing.
    const Document plan = TsvReader::parse(planRules, "A\tBrief\t2\t\nB\tDesign\t4\t A , C \n");
    EXPECT_EQ(TsvWriter::write(planRules, plan), "A\tBrief\t2\t-\r\nB\tDesign\t4\tA,C\r\n");
}

TEST(CsvWriter, QuotesGuardsFormulasAndDoublesQuotes) {
    std::string out;
    // The apostrophe depends on the first character: "=1" gets one, "x=1" does not.
    CsvWriter::writeLine({"-Pens", "=1", "+2", "@x", "a\"b\"", "", "5", "x=1"}, out);
    EXPECT_EQ(out, "\"'-Pens\";\"'=1\";\"'+2\";\"'@x\";\"a\"\"b\"\"\";\"\";\"5\";\"x=1\"\r\n");
}

TEST(CsvWriter, WritesHeaderRowsSummaryAndTotals) {
    const ToolContext context{ToolKind::Stock, Language::English};
    Report report;
    report.rows = {{"Pens", "56", "0", "0", "0"}};
    report.totals = {"0", "0", "0"};
    EXPECT_EQ(CsvWriter::write(context.profile(), report),
              "\xEF\xBB\xBF\"Product\";\"Target units\";\"Packs\";\"Order units\";\"Cost, "
              "\xE2\x82\xB8\"\r\n"
              "\"Pens\";\"56\";\"0\";\"0\";\"0\"\r\n"
              "\r\n"
              "\"Purchase cost\";\"Products to order\";\"Total units\"\r\n"
              "\"0\";\"0\";\"0\"\r\n");

    // With no rows the header is followed directly by the blank line, and the totals are zeros
    // rather than empty cells.
    const Report empty = buildReport(context.rules(), Document{});
    const ToolProfile& profile = context.profile();
    EXPECT_EQ(CsvWriter::write(context.profile(), empty),
              "\xEF\xBB\xBF" + csvLine(profile.reportColumns) + "\r\n" +
                  csvLine(profile.summaryLabels) + "\"0\";\"0\";\"0\"\r\n");
}

TEST(CsvWriter, TitlesFollowTheLanguageAndDataStays) {
    const ToolContext context{ToolKind::Payments, Language::English};
    const Report report = buildReport(
        context.rules(), TsvReader::parse(context.rules(), context.profile().sampleTsv));
    const std::string english = CsvWriter::write(context.profile(), report);
    const ToolProfile& profile = profileFor(ToolKind::Payments, Language::Kazakh);
    const std::string kazakh = CsvWriter::write(profile, report);
    const std::string header = "\xEF\xBB\xBF" + csvLine(profile.reportColumns);
    // Fatal on failure, because the substr below starts at header.size() and would throw on a
    // shorter text.
    ASSERT_TRUE(kazakh.starts_with(header));
    EXPECT_TRUE(kazakh.starts_with("\xEF\xBB\xBF\"\xD0\xA8\xD0\xBE\xD1\x82 \xE2\x84\x96\""));
    const std::size_t englishBody = english.find("\r\n") + 2;
    // The + 2 keeps the last row's CR LF and leaves out the blank line, matching the range cut
    // from the Kazakh text.
    const std::size_t englishSummary = english.find("\r\n\r\n") + 2;
    EXPECT_EQ(kazakh.substr(header.size(), kazakh.find("\r\n\r\n") + 2 - header.size()),
              english.substr(englishBody, englishSummary - englishBody));
    EXPECT_TRUE(kazakh.ends_with("\r\n" + csvLine(profile.summaryLabels) +
                                 "\"18000\";\"4000\";\"7000\";\"1\"\r\n"));
}

}  // namespace
