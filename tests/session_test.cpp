/*
 * Drives a Session through loading, committing, saving, undo, redo and language switches, then
 * checks what it holds and what it tells its observer. The fixtures attach a recording observer
 * before the test body runs, so its list of refreshes traces the notifications, and its row is
 * what the session reads back. Expected texts come from a ToolContext with a matching tool and
 * language, which keeps the wording out of the tests. The order of steps matters, because later
 * expectations build on the flags, view and history left by earlier calls.
 */
#include "session/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/report_builder.h"
#include "tool_context.h"

namespace {

// Records what the session tells and answers with the row it is given.
struct RecordingObserver : SessionObserver {
    void refresh(int selectRow) override { refreshes.push_back(selectRow); }
    // The tests set this row before a commit or an undo, and expect it back when the session
    // returns to the state it was left in.
    int selectedRow() const override { return selected; }
    std::vector<int> refreshes;
    int selected = -1;
};

// Holds copies, so a later change in the session cannot alter the earlier picture. The defaulted
// comparison covers each field, and snapshot() fills them by position, so a new field needs the
// same place in both.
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

Snapshot snapshot(const Session& session) {
    return {session.document(), session.report(), session.dirty(), session.sample(),
            session.view(),     session.status(), session.path()};
}

class Loading : public ::testing::Test {
  protected:
    void SetUp() override { session.setObserver(&observer); }
    const ToolContext context{ToolKind::Stock, Language::English};
    Session session{ToolKind::Stock, Language::English};
    RecordingObserver observer;
};

TEST_F(Loading, LoadSetsFlagsAndStatus) {
    // The sample, the second view and a commit move the session away from the state that the empty
    // load must give, so the checks below cannot pass on leftovers.
    session.loadSample();
    session.showView(1);
    session.commit(session.document(), 0);
    session.load("", u"", false);
    EXPECT_EQ(session.document(), Document{});
    // Empty input is not refused: it gives an empty document whose report still has a totals row,
    // filled with zeros.
    EXPECT_EQ(session.report().totals, (Row{"0", "0", "0"}));
    EXPECT_EQ(session.status(), context.text(TextId::Local));
    EXPECT_FALSE(session.dirty());
    EXPECT_FALSE(session.sample());
    EXPECT_EQ(session.view(), 0);
    // Drops the refreshes so far, so that the {0, 0} at the end counts just the two loads that
    // follow.
    observer.refreshes.clear();

    session.loadSample();
    EXPECT_EQ(session.document().primary.size(), 3u);
    EXPECT_EQ(session.report().rows.size(), 3u);
    EXPECT_TRUE(session.sample());
    EXPECT_EQ(session.status(), context.text(TextId::Sample));

    session.load(context.profile().sampleTsv, u"C:\\data\\stock.tsv", false);
    EXPECT_FALSE(session.sample());
    EXPECT_EQ(session.path(), u"C:\\data\\stock.tsv");
    // The status shows the name after the last backslash, while path() keeps the full path.
    EXPECT_EQ(session.status(), context.text(TextId::Loaded) + u"   \u00B7   stock.tsv");
    EXPECT_EQ(observer.refreshes, (std::vector<int>{0, 0}));
}

TEST_F(Loading, CommitMarksTheDocumentChanged) {
    session.load(context.profile().sampleTsv, u"C:\\data\\stock.tsv", false);
    session.showView(1);
    Document edited = session.document();
    edited.primary.pop_back();
    session.commit(edited, 1);
    EXPECT_EQ(session.document(), edited);
    // The sample has three stock rows, so the report must have been rebuilt from the two that are
    // left.
    EXPECT_EQ(session.report().rows.size(), 2u);
    EXPECT_TRUE(session.dirty());
    EXPECT_FALSE(session.sample());
    EXPECT_EQ(session.status(), context.text(TextId::Changed));
    EXPECT_EQ(session.path(), u"C:\\data\\stock.tsv");
    EXPECT_EQ(session.view(), 1);
    // The load and the view change each ask for row 0, and the commit passes on the row it was
    // given, 1.
    EXPECT_EQ(observer.refreshes, (std::vector<int>{0, 0, 1}));
}

TEST_F(Loading, FailuresLeaveTheSessionAlone) {
    session.loadSample();
    observer.refreshes.clear();
    const Snapshot before = snapshot(session);
    // The first line's 400 is above the upper limit of 365, so the message names the field and its
    // allowed range.
    EXPECT_EQ(
        context.messageOf([&] { session.load("400\nPens\t1\t1\t1\t1\t1\n", u"x.tsv", false); }),
        u"Safety days\n" + context.text(TextId::Numbers) + u" 0\u2013365.");
    EXPECT_EQ(context.messageOf([&] { session.load(std::string(1, '\0'), u"x.tsv", false); }),
              context.text(TextId::Read));
    // Safety days with no rows after them do not make a document.
    EXPECT_EQ(context.messageOf([&] { session.load("3\n", u"x.tsv", false); }),
              context.text(TextId::Invalid));
    // Repeats the sample's first row. The refusal names the repeated item, here A4 paper.
    Document duplicate = session.document();
    duplicate.primary.push_back(duplicate.primary.front());
    EXPECT_EQ(context.messageOf([&] { session.commit(duplicate, 0); }),
              context.text(TextId::Repeat) + u"\nA4 paper");
    // One comparison after four refusals: neither a failed load nor a failed commit may leave a
    // partial change, or tell the observer.
    EXPECT_EQ(snapshot(session), before);
    EXPECT_TRUE(observer.refreshes.empty());
}

TEST_F(Loading, WithoutAnObserverNothingIsTold) {
    // Null detaches the observer, and the session must go on working without one.
    session.setObserver(nullptr);
    session.load("", u"", false);
    // The document equals the one just loaded, yet the commit still marks the session dirty.
    session.commit(Document{}, -1);
    EXPECT_TRUE(observer.refreshes.empty());
    EXPECT_TRUE(session.dirty());
}

TEST_F(Loading, SavingAndExportingSayWhere) {
    session.loadSample();
    session.commit(session.document(), 0);
    session.noteExported(u"C:\\out\\report.csv");
    EXPECT_EQ(session.status(), context.text(TextId::Saved) + u"   \u00B7   report.csv");
    // An export changes the status alone: the edits still count as unsaved.
    EXPECT_TRUE(session.dirty());
    session.markSaved(u"C:\\out\\stock.tsv");
    EXPECT_EQ(session.status(), context.text(TextId::Saved) + u"   \u00B7   stock.tsv");
    EXPECT_EQ(session.path(), u"C:\\out\\stock.tsv");
    EXPECT_FALSE(session.dirty());
    EXPECT_FALSE(session.sample());
    // Saving also moves the history's saved point to the present step, which later undo and redo
    // compare against.
    EXPECT_TRUE(session.history().atSavedPoint());
}

// The session's operations keep its history and set its flags.
class UndoRedo : public ::testing::Test {
  protected:
    void SetUp() override { session.setObserver(&observer); }
    const ToolContext context{ToolKind::Payments, Language::English};
    Session session{ToolKind::Payments, Language::English};
    RecordingObserver observer;
};

TEST_F(UndoRedo, StepsThroughChangesToTheSavedPointAndBack) {
    session.loadSample();
    const Document sample = session.document();
    const Report sampleReport = session.report();
    // The load is not a step that can be undone, and a refused undo sends no refresh: the single 0
    // comes from the load.
    EXPECT_FALSE(session.undo());
    EXPECT_EQ(observer.refreshes, std::vector<int>{0});

    Document edited = sample;
    edited.secondary.pop_back();
    session.showView(1);
    // The view and row at the moment of the commit are kept with the step. The undo below must
    // bring back view 1 and row 5, not the 4 given for the row after the edit.
    observer.selected = 5;
    session.commit(edited, 4);
    const Report editedReport = session.report();
    EXPECT_NE(editedReport, sampleReport);

    // Leaves the edited state from another view and row, so the redo must return to view 0 and row
    // 2.
    session.showView(0);
    observer.selected = 2;
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.document(), sample);
    EXPECT_EQ(session.report(), sampleReport);
    EXPECT_EQ(session.view(), 1);
    EXPECT_EQ(observer.refreshes.back(), 5);
    // The sample counts as a saved point, so returning to it clears the dirty flag and restores
    // its status.
    EXPECT_FALSE(session.dirty());
    EXPECT_TRUE(session.sample());
    EXPECT_EQ(session.status(), context.text(TextId::Sample));

    observer.selected = 3;
    ASSERT_TRUE(session.redo());
    EXPECT_EQ(session.document(), edited);
    EXPECT_EQ(session.report(), editedReport);
    EXPECT_EQ(session.view(), 0);
    EXPECT_EQ(observer.refreshes.back(), 2);
    EXPECT_TRUE(session.dirty());
    EXPECT_FALSE(session.sample());
    EXPECT_EQ(session.status(), context.text(TextId::Changed));
    EXPECT_FALSE(session.redo());

    // Moves the saved point to the edited document. From here the undo leads away from it and sets
    // dirty, and the redo leads back and restores the saved status.
    session.markSaved(u"saved.tsv");
    const std::u16string saved = session.status();
    ASSERT_TRUE(session.undo());
    EXPECT_TRUE(session.dirty());
    EXPECT_EQ(session.status(), context.text(TextId::Changed));
    ASSERT_TRUE(session.redo());
    EXPECT_FALSE(session.dirty());
    EXPECT_FALSE(session.sample());
    EXPECT_EQ(session.status(), saved);

    // A new document starts a new history.
    session.load("", u"", false);
    EXPECT_FALSE(session.undo());
}

TEST_F(UndoRedo, LanguageSwitchSetsTheSavedStatus) {
    session.load(context.profile().sampleTsv, u"Z:\\pay.tsv", false);
    session.commit(session.document(), 0);
    session.switchLanguage(Language::Russian);
    ASSERT_TRUE(session.undo());
    const ToolContext russian{ToolKind::Payments, Language::Russian};
    // The step back reaches the loaded file, not the sample, so the status is the plain local text
    // in the new language, without a file name.
    EXPECT_EQ(session.status(), russian.text(TextId::Local));
}

// A switch keeps every step; a step back to the sample brings the sample of
// the language in force, with its status. (Stock's sample has words to translate.)
TEST(LanguageSwitch, KeepsTheHistoryAndTheSampleFollowsIt) {
    const ToolContext russian{ToolKind::Stock, Language::Russian};
    const ToolContext kazakh{ToolKind::Stock, Language::Kazakh};
    const ToolContext english{ToolKind::Stock, Language::English};
    // If the two samples were equal, the checks below would pass even with the old language's
    // sample still in place.
    ASSERT_NE(russian.sample(), english.sample());
    Session session{ToolKind::Stock, Language::English};
    session.loadSample();
    Document edited = session.document();
    edited.primary.pop_back();
    session.commit(edited, 0);

    session.switchLanguage(Language::Russian);
    // An edited document is kept as it is; only the status changes language.
    EXPECT_EQ(session.document(), edited);
    EXPECT_EQ(session.status(), russian.text(TextId::Changed));
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.document(), russian.sample());
    // The report must follow the replaced sample, so it is compared with one built afresh from the
    // Russian rules.
    EXPECT_EQ(session.report(), buildReport(russian.rules(), russian.sample()));
    EXPECT_TRUE(session.sample());
    EXPECT_FALSE(session.dirty());
    EXPECT_EQ(session.status(), russian.text(TextId::Sample));

    // At the sample, a switch brings the new language's sample and keeps the redo.
    session.switchLanguage(Language::Kazakh);
    EXPECT_EQ(session.document(), kazakh.sample());
    EXPECT_EQ(session.status(), kazakh.text(TextId::Sample));
    ASSERT_TRUE(session.redo());
    EXPECT_EQ(session.document(), edited);
    EXPECT_FALSE(session.sample());
    EXPECT_EQ(session.status(), kazakh.text(TextId::Changed));
    // The switch happens on the edited document, yet the sample one step behind must come back in
    // English.
    session.switchLanguage(Language::English);
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.document(), english.sample());
    EXPECT_EQ(session.status(), english.text(TextId::Sample));
    // The single commit is the only step: three switches have added none.
    EXPECT_FALSE(session.undo());
}

}  // namespace
