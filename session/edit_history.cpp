/*
 * Keeps whole document states on two stacks and moves them across as the user steps back and
 * forth. Each state carries a revision number, and comparing numbers tells whether the saved one
 * is current.
 */
#include "session/edit_history.h"

#include <utility>

void EditHistory::start(std::u16string savedStatus, bool savedSample) {
    undo_.clear();
    redo_.clear();
    revision_ = savedRevision_ = ++lastRevision_;
    savedStatus_ = std::move(savedStatus);
    savedSample_ = savedSample;
}

void EditHistory::startUnsaved() {
    start({}, false);
    savedRevision_ = 0;  // revisions count from 1
}

// Numbers are not used again: after revisions 1 and 2, an undo to 1 and a new change give 3, so a
// save made at 2 no longer matches.
void EditHistory::recordChange(EditStep previous) {
    previous.revision = revision_;
    undo_.push_back(std::move(previous));
    redo_.clear();
    if (undo_.size() > maximumSteps) undo_.pop_front();
    revision_ = ++lastRevision_;
}

void EditHistory::markSaved(std::u16string savedStatus) {
    savedRevision_ = revision_;
    savedStatus_ = std::move(savedStatus);
    savedSample_ = false;
}

void EditHistory::setSavedStatus(std::u16string savedStatus) {
    savedStatus_ = std::move(savedStatus);
}

// The side stepped from must not be empty.
EditStep EditHistory::swap(std::deque<EditStep>& from, std::deque<EditStep>& to, EditStep current,
                           std::uint64_t& revision) {
    current.revision = revision;
    to.push_back(std::move(current));
    EditStep step = std::move(from.back());
    from.pop_back();
    revision = step.revision;
    return step;
}

EditStep EditHistory::undo(EditStep current) {
    return swap(undo_, redo_, std::move(current), revision_);
}

EditStep EditHistory::redo(EditStep current) {
    return swap(redo_, undo_, std::move(current), revision_);
}
