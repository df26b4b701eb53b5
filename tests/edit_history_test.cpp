#include "document/edit_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_state_scope.h"
#include "document/loading.h"
#include "document/tsv_reader.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace {

std::u16string shown(TextId id) { return text(appState.language, id); }

Document withRows(int count) {
    Document document;
    for (int i = 0; i < count; ++i) document.primary.push_back({std::to_string(i)});
    return document;
}

TEST(EditHistory, KeepsAtMostOneHundredStepsAndDropsRedoOnAChange) {
    EditHistory history;
    history.start(u"loaded", false);
    EXPECT_FALSE(history.canUndo());
    for (int i = 0; i < 105; ++i) history.recordChange({withRows(i), 0, i});
    EXPECT_EQ(history.undoSteps(), 100u);
    EXPECT_EQ(history.nextUndo().document, withRows(104));

    EditStep current{withRows(105), 0, 7};
    for (int i = 104; i >= 5; --i) {
        EditStep step = history.undo(std::move(current));
        EXPECT_EQ(step.document, withRows(i));
        EXPECT_EQ(step.selectedRow, i);
        current = std::move(step);
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.atSavedPoint());  // the loaded state was forgotten
    current = history.redo(std::move(current));
    EXPECT_EQ(current.document, withRows(6));

    history.recordChange(std::move(current));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undoSteps(), 2u);
}

TEST(EditHistory, SavedPointIsOneRevisionNotEqualContent) {
    EditHistory history;
    history.start(u"sample", true);
    EXPECT_TRUE(history.atSavedPoint());
    history.recordChange({withRows(1), 0, 0});
    EXPECT_FALSE(history.atSavedPoint());
    EditStep step = history.undo({withRows(1), 0, 0});
    EXPECT_TRUE(history.atSavedPoint());
    EXPECT_TRUE(history.savedSample());
    step = history.redo(std::move(step));
    history.markSaved(u"saved");
    EXPECT_TRUE(history.atSavedPoint());
    EXPECT_FALSE(history.savedSample());
    // The same content reached by a new change is not the saved point.
    history.recordChange(std::move(step));
    EXPECT_FALSE(history.atSavedPoint());
    history.start(u"local", false);
    EXPECT_TRUE(history.atSavedPoint());
    EXPECT_FALSE(history.canUndo());
}

// The loading operations keep the history of appState and set its flags.
class UndoRedo : public ::testing::Test {
  protected:
    static void record(int row) { refreshes.push_back(row); }
    static int selection() { return selected; }
    void SetUp() override {
        refreshes.clear();
        installRefresh(record);
        installSelectionReader(selection);
    }
    void TearDown() override {
        installRefresh(nullptr);
        installSelectionReader(nullptr);
    }
    static inline std::vector<int> refreshes;
    static inline int selected = -1;
    AppStateScope scope{ToolKind::Payments, Language::English};
};

TEST_F(UndoRedo, StepsThroughChangesToTheSavedPointAndBack) {
    loadDocument(currentProfile().sampleTsv, u"", true);
    const Document sample = appState.document;
    const Report sampleReport = appState.report;
    EXPECT_FALSE(undoChange());
    EXPECT_EQ(refreshes, std::vector<int>{0});

    Document edited = sample;
    edited.secondary.pop_back();
    appState.view = 1;
    selected = 5;
    commitChange(edited, 4);
    const Report editedReport = appState.report;
    EXPECT_NE(editedReport, sampleReport);

    appState.view = 0;
    selected = 2;
    ASSERT_TRUE(undoChange());
    EXPECT_EQ(appState.document, sample);
    EXPECT_EQ(appState.report, sampleReport);
    EXPECT_EQ(appState.view, 1);
    EXPECT_EQ(refreshes.back(), 5);
    EXPECT_FALSE(appState.dirty);
    EXPECT_TRUE(appState.sample);
    EXPECT_EQ(appState.status, shown(TextId::Sample));

    selected = 3;
    ASSERT_TRUE(redoChange());
    EXPECT_EQ(appState.document, edited);
    EXPECT_EQ(appState.report, editedReport);
    EXPECT_EQ(appState.view, 0);
    EXPECT_EQ(refreshes.back(), 2);
    EXPECT_TRUE(appState.dirty);
    EXPECT_FALSE(appState.sample);
    EXPECT_EQ(appState.status, shown(TextId::Changed));
    EXPECT_FALSE(redoChange());

    appState.status = u"saved";
    markSavedPoint();
    ASSERT_TRUE(undoChange());
    EXPECT_TRUE(appState.dirty);
    EXPECT_EQ(appState.status, shown(TextId::Changed));
    ASSERT_TRUE(redoChange());
    EXPECT_FALSE(appState.dirty);
    EXPECT_FALSE(appState.sample);
    EXPECT_EQ(appState.status, u"saved");

    // A new document starts a new history.
    loadDocument("", u"", false);
    EXPECT_FALSE(undoChange());
}

TEST_F(UndoRedo, LanguageSwitchSetsTheSavedStatusOrStartsAgain) {
    loadDocument(currentProfile().sampleTsv, u"Z:\\pay.tsv", false);
    commitChange(appState.document, 0);
    appState.language = Language::Russian;
    noteLanguageSwitch();
    ASSERT_TRUE(undoChange());
    EXPECT_EQ(appState.status, shown(TextId::Local));

    appState.sample = true;
    noteLanguageSwitch();
    EXPECT_FALSE(undoChange());
}

}  // namespace
