/*
 * Checks how loading and committing a document change the global appState and notify the window.
 * Both calls are expected to replace document and report, set the flags and status, and then call
 * the installed refresh with a row to select. A failed call must leave all of that as it was. The
 * fixture installs a refresh that records its arguments in a global vector, so tests can check how
 * often and with what it ran.
 */
#include "document/loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_state_scope.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "thrown_text.h"

namespace {

std::vector<int> refreshes;
void recordRefresh(int selectRow) { refreshes.push_back(selectRow); }

std::u16string shown(TextId id) { return text(appState.language, id); }

// The defaulted comparison covers each member, so one EXPECT_EQ shows whether a failed call
// touched any of these fields.
struct Snapshot {
    Document document;
    Report report;
    bool dirty;
    bool sample;
    int view;
    std::u16string status;
    std::u16string path;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot() {
    return {appState.document, appState.report, appState.dirty, appState.sample,
            appState.view,     appState.status, appState.path};
}

// The scope member is built before SetUp and destroyed after TearDown, so the recorder is already
// uninstalled when the scope ends.
class Loading : public ::testing::Test {
  protected:
    void SetUp() override {
        refreshes.clear();
        installRefresh(recordRefresh);
    }
    void TearDown() override { installRefresh(nullptr); }
    AppStateScope scope{ToolKind::Stock, Language::English};
};

TEST_F(Loading, LoadSetsFlagsAndStatus) {
    // View and dirty start with values a load must reset; otherwise the checks below would prove
    // nothing.
    appState.view = 1;
    appState.dirty = true;
    loadDocument("", u"", false);
    // Empty text is a valid empty document, not an error, and its report has zero totals.
    EXPECT_EQ(appState.document, Document{});
    EXPECT_EQ(appState.report.totals, (Row{"0", "0", "0"}));
    EXPECT_EQ(appState.status, shown(TextId::Local));
    EXPECT_FALSE(appState.dirty);
    EXPECT_FALSE(appState.sample);
    EXPECT_EQ(appState.view, 0);

    loadDocument(currentProfile().sampleTsv, u"", true);
    EXPECT_EQ(appState.document.primary.size(), 3u);
    EXPECT_EQ(appState.report.rows.size(), 3u);
    EXPECT_TRUE(appState.sample);
    EXPECT_EQ(appState.status, shown(TextId::Sample));

    loadDocument(currentProfile().sampleTsv, u"C:\\data\\stock.tsv", false);
    EXPECT_FALSE(appState.sample);
    EXPECT_EQ(appState.path, u"C:\\data\\stock.tsv");
    // Only the file name goes into the status, while path keeps the full text.
    EXPECT_EQ(appState.status, shown(TextId::Loaded) + u"   \u00B7   stock.tsv");
    EXPECT_EQ(refreshes, (std::vector<int>{0, 0, 0}));
}

TEST_F(Loading, CommitMarksTheDocumentChanged) {
    loadDocument(currentProfile().sampleTsv, u"C:\\data\\stock.tsv", false);
    // Unlike a load, a commit keeps the current view and the path.
    appState.view = 1;
    Document edited = appState.document;
    edited.primary.pop_back();
    commitChange(edited, 1);
    EXPECT_EQ(appState.document, edited);
    EXPECT_EQ(appState.report.rows.size(), 2u);
    EXPECT_TRUE(appState.dirty);
    EXPECT_FALSE(appState.sample);
    EXPECT_EQ(appState.status, shown(TextId::Changed));
    EXPECT_EQ(appState.path, u"C:\\data\\stock.tsv");
    EXPECT_EQ(appState.view, 1);
    EXPECT_EQ(refreshes, (std::vector<int>{0, 1}));
}

TEST_F(Loading, FailuresLeaveTheStateAlone) {
    loadDocument(currentProfile().sampleTsv, u"", true);
    // Drops the call made by the successful load, so an empty list at the end means that no
    // failure caused a refresh.
    refreshes.clear();
    const Snapshot before = snapshot();
    // The failures are, in turn, 400 safety days where 365 is the limit, a zero byte, safety days
    // without a product, and a repeated product name.
    EXPECT_EQ(userMessageOf([] { loadDocument("400\nPens\t1\t1\t1\t1\t1\n", u"x.tsv", false); }),
              u"Safety days\n" + shown(TextId::Numbers) + u" 0\u2013365.");
    EXPECT_EQ(userMessageOf([] { loadDocument(std::string(1, '\0'), u"x.tsv", false); }),
              shown(TextId::Read));
    EXPECT_EQ(userMessageOf([] { loadDocument("3\n", u"x.tsv", false); }), shown(TextId::Invalid));
    Document duplicate = appState.document;
    duplicate.primary.push_back(duplicate.primary.front());
    EXPECT_EQ(userMessageOf([&] { commitChange(duplicate, 0); }),
              shown(TextId::Repeat) + u"\nA4 paper");
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(Loading, WithoutARefreshNothingIsCalled) {
    installRefresh(nullptr);
    loadDocument("", u"", false);
    // An empty document can be committed, and the state changes even with no refresh installed.
    commitChange(Document{}, -1);
    EXPECT_TRUE(refreshes.empty());
    EXPECT_TRUE(appState.dirty);
}

}  // namespace
