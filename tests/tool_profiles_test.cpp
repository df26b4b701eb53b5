/*
 * Checks the fixed data that profileFor, rulesFor, toolId and windowClassName return for three
 * tools in three languages: column counts, titles, sample tables and window names. Literal
 * expectations pin some variants, and loops over tools and languages check the rest. Samples are
 * split into cells by linesAndCells before they are compared across languages. The last test sets
 * the rules record against the profile, whose tables and columns must match in number. The tests
 * share no mutable state, so their order doesn't matter.
 */
#include "text/tool_profiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_rules.h"
#include "model/document.h"
#include "model/tool_rules.h"

namespace {

constexpr ToolKind allTools[] = {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan};
constexpr Language allLanguages[] = {Language::Russian, Language::Kazakh, Language::English};

// Splits on '\n' and then on tabs. A final newline adds no empty line, since start then equals the
// size and the loop ends: "3\nPens\t82\n" gives {{"3"}, {"Pens", "82"}}. A '\r' would stay in the
// last cell.
std::vector<std::vector<std::string>> linesAndCells(const std::string& tsv) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (start < tsv.size()) {
        const std::size_t end = tsv.find('\n', start);
        // Without a last newline end is npos. The huge count is cut by substr at the end of the
        // text, and the break keeps end + 1 from wrapping to 0 and starting over.
        lines.push_back(splitFields(std::string_view(tsv).substr(start, end - start), '\t'));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

TEST(ToolProfiles, CountsAreTheSameInEveryLanguage) {
    struct Counts {
        ToolKind tool;
        std::vector<std::size_t> inputColumns;
        std::size_t reportColumns;
        std::size_t summaryLabels;
    };
    const Counts cases[] = {{ToolKind::Stock, {6}, 5, 3},
                            {ToolKind::Payments, {2, 3}, 6, 4},
                            {ToolKind::Plan, {4}, 5, 3}};
    for (const Counts& expected : cases) {
        for (const Language language : allLanguages) {
            const ToolProfile& profile = profileFor(expected.tool, language);
            // Quotient and remainder by 3 give back the enum values of the tool and the language
            // from a failure's trace.
            SCOPED_TRACE(static_cast<int>(expected.tool) * 3 + static_cast<int>(language));
            ASSERT_EQ(profile.tableTitles.size(), expected.inputColumns.size());
            ASSERT_EQ(profile.inputColumns.size(), expected.inputColumns.size());
            for (std::size_t table = 0; table < expected.inputColumns.size(); ++table) {
                EXPECT_EQ(profile.inputColumns[table].size(), expected.inputColumns[table]);
            }
            EXPECT_EQ(profile.reportColumns.size(), expected.reportColumns);
            EXPECT_EQ(profile.summaryLabels.size(), expected.summaryLabels);
            EXPECT_FALSE(profile.windowTitle.empty());
            EXPECT_FALSE(profile.reportTitle.empty());
        }
    }
}

TEST(ToolProfiles, PaymentsInKazakh) {
    const ToolProfile& profile = profileFor(ToolKind::Payments, Language::Kazakh);
    EXPECT_EQ(profile.tableTitles, (std::vector<std::u16string>{u"Шоттар", u"Төлемдер"}));
    EXPECT_EQ(profile.inputColumns[0],
              (std::vector<std::u16string>{u"Шот нөмірі", u"Сома, \u20B8"}));
    EXPECT_EQ(profile.reportColumns[0], u"Шот \u2116");
}

TEST(ToolProfiles, SamplesAreBareTsv) {
    for (const ToolKind tool : allTools) {
        for (const Language language : allLanguages) {
            const std::string& tsv = profileFor(tool, language).sampleTsv;
            // back() on an empty string is undefined, so an empty sample ends the test here.
            ASSERT_FALSE(tsv.empty());
            EXPECT_EQ(tsv.back(), '\n');
            EXPECT_EQ(tsv.find('\r'), std::string::npos);
            EXPECT_NE(tsv.substr(0, 3), "\xEF\xBB\xBF");
            EXPECT_EQ(tsv.find("\n\n"), std::string::npos);
        }
    }
}

TEST(ToolProfiles, PaymentsSamplesAreIdentical) {
    const std::string expected =
        "I\t101\t85000\nI\t102\t48000\nI\t103\t26000\n"
        "P\tP1\t101\t50000\nP\tP2\t101\t35000\nP\tP3\t102\t30000\nP\tP3\t102\t30000\n"
        "P\tP4\t103\t30000\nP\tP5\t109\t7000\n";
    for (const Language language : allLanguages) {
        EXPECT_EQ(profileFor(ToolKind::Payments, language).sampleTsv, expected);
    }
}

TEST(ToolProfiles, StockAndPlanSamplesDifferOnlyInNames) {
    struct Sample {
        ToolKind tool;
        std::size_t nameColumn;
        std::size_t firstNameLine;
        std::vector<std::vector<std::string>> names;  // per language
    };
    const Sample cases[] = {{ToolKind::Stock,
                             0,
                             1,
                             {{"Бумага \u04104", "Ручки", "Папки"},
                              {"\u04104 қағазы", "Қаламдар", "Бумалар"},
                              {"A4 paper", "Pens", "Folders"}}},
                            {ToolKind::Plan,
                             1,
                             0,
                             {{"Бриф", "Дизайн", "Тексты", "Разработка", "Запуск"},
                              {"Бриф", "Дизайн", "Мәтіндер", "Әзірлеу", "Іске қосу"},
                              {"Brief", "Design", "Copy", "Development", "Launch"}}}};
    const auto english = [](ToolKind tool) {
        return linesAndCells(profileFor(tool, Language::English).sampleTsv);
    };
    EXPECT_EQ(profileFor(ToolKind::Stock, Language::English).sampleTsv,
              "3\nA4 paper\t26\t8\t4\t5\t2400\nPens\t82\t7\t5\t10\t180\n"
              "Folders\t14\t6\t3\t12\t350\n");
    EXPECT_EQ(profileFor(ToolKind::Plan, Language::English).sampleTsv,
              "A\tBrief\t2\t-\nB\tDesign\t4\tA\nC\tCopy\t3\tA\nD\tDevelopment\t5\tB\n"
              "E\tLaunch\t1\tC,D\n");
    for (const Sample& sample : cases) {
        for (const Language language : allLanguages) {
            // Relies on Russian, Kazakh and English having the values 0, 1 and 2, the order of the
            // lists above.
            const auto& names = sample.names[static_cast<std::size_t>(language)];
            auto lines = linesAndCells(profileFor(sample.tool, language).sampleTsv);
            // Stock gives 1 + 3 = 4 lines and Plan 0 + 5 = 5. With fewer, the indexing below would
            // run past the end.
            ASSERT_EQ(lines.size(), sample.firstNameLine + names.size());
            for (std::size_t i = 0; i < names.size(); ++i) {
                auto& cell = lines[sample.firstNameLine + i][sample.nameColumn];
                EXPECT_EQ(cell, names[i]);
                cell = english(sample.tool)[sample.firstNameLine + i][sample.nameColumn];
            }
            EXPECT_EQ(lines, english(sample.tool));
        }
    }
}

// The literal is split after \x90 because a hex escape takes in every hex digit that follows:
// "\x904" would be one escape, not a byte and a 4.
TEST(ToolProfiles, CyrillicAndLatinA) {
    // The Russian and Kazakh paper names use U+0410 (D0 90 in UTF-8), the English one Latin A.
    const std::string cyrillicA4 =
        "\xD0\x90"
        "4";
    for (const Language language : {Language::Russian, Language::Kazakh}) {
        const std::string& tsv = profileFor(ToolKind::Stock, language).sampleTsv;
        EXPECT_NE(tsv.find(cyrillicA4), std::string::npos);
        EXPECT_EQ(tsv.find("A4"), std::string::npos);
    }
    const std::string& english = profileFor(ToolKind::Stock, Language::English).sampleTsv;
    EXPECT_NE(english.find("A4 paper"), std::string::npos);
    EXPECT_EQ(english.find(cyrillicA4), std::string::npos);
}

TEST(ToolProfiles, PerToolConstantsAndProfiles) {
    EXPECT_EQ(toolId(ToolKind::Stock), "stock");
    EXPECT_EQ(toolId(ToolKind::Payments), "payments");
    EXPECT_EQ(toolId(ToolKind::Plan), "plan");
    EXPECT_EQ(windowClassName(ToolKind::Stock), u"AmbrelStock");
    EXPECT_EQ(windowClassName(ToolKind::Payments), u"AmbrelPayments");
    EXPECT_EQ(windowClassName(ToolKind::Plan), u"AmbrelPlan");

    EXPECT_EQ(profileFor(ToolKind::Plan, Language::Kazakh).windowTitle, u"Жобаларды жоспарлау");
    EXPECT_EQ(profileFor(ToolKind::Plan, Language::English).windowTitle, u"Project planner");
}

// The rules record and the profile describe the same columns and cards.
TEST(ToolProfiles, RulesFitTheColumnsAndCards) {
    for (const ToolKind tool : allTools) {
        const ToolRules& rules = rulesFor(tool);
        // English can stand for the other languages because CountsAreTheSameInEveryLanguage holds
        // the counts equal.
        const ToolProfile& profile = profileFor(tool, Language::English);
        ASSERT_EQ(rules.tables.size(), profile.inputColumns.size());
        for (std::size_t t = 0; t < rules.tables.size(); ++t) {
            const std::size_t columns = profile.inputColumns[t].size();
            EXPECT_EQ(rules.tables[t].newRow.size(), columns);
            EXPECT_EQ(rules.tables[t].columnWeights.size(), columns);
            for (const NumberColumn& number : rules.tables[t].numberColumns) {
                EXPECT_LT(number.column, columns);
            }
        }
        // The plan's report list shows the timeline after the report columns.
        const std::size_t timeline = tool == ToolKind::Plan ? 1 : 0;
        EXPECT_EQ(rules.reportColumnWeights.size(), profile.reportColumns.size() + timeline);
        for (const std::size_t card : rules.moneyCards) {
            EXPECT_LT(card, profile.summaryLabels.size());
        }
    }
}

}  // namespace
