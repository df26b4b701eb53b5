/*
 * Exercises the undo and redo history by handing states in and comparing what comes back. The
 * caller holds the current state: recordChange takes the one being left, while undo and redo take
 * the current one and return the one to show. The saved point is tracked apart from the content,
 * and start sets it anew.
 */
#include "session/edit_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Document withRows(int count) {
    Document document;
    for (int i = 0; i < count; ++i) document.primary.push_back({std::to_string(i)});
    return document;
}

TEST(EditHistory, KeepsAtMostOneHundredStepsAndDropsRedoOnAChange) {
    EditHistory history;
    history.start(u"loaded", false);
    EXPECT_FALSE(history.canUndo());
    // Of the steps 0 to 104 the oldest five are dropped, so the undo loop below ends at step 5.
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
    // Undo keeps the state it is given, so redo returns the 6 rows handed in when step 5 came
    // back.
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

}  // namespace
