#pragma once
// The changes that can be undone and redone, and which of the document's
// states was last loaded or saved.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "model/document.h"

// One state of the document with the table in view and the row selected in it.
// The tool's untouched sample is kept as "the sample", without its rows, so
// that it comes back in the language in force.
struct EditStep {
    Document document;
    int view = 0;
    int selectedRow = -1;
    bool sample = false;
    std::uint64_t revision = 0;
};

// Every state has its own revision number; the saved point is the revision
// last loaded or saved, with the status and sample flag it had.
class EditHistory {
  public:
    static constexpr std::size_t maximumSteps = 100;

    // A new document that is its own saved point, with nothing to undo or redo.
    void start(std::u16string savedStatus, bool savedSample);
    // A new document that no file holds yet: none of its states is the saved point.
    void startUnsaved();
    // The current state becomes previous's successor; the redo side is dropped
    // and the oldest step beyond the maximum is forgotten.
    void recordChange(EditStep previous);
    // The current state is the saved point from now on.
    void markSaved(std::u16string savedStatus);
    // The status the saved point shows, in the language it was set in.
    void setSavedStatus(std::u16string savedStatus);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The step an undo or redo would restore; only when there is one.
    const EditStep& nextUndo() const { return undo_.back(); }
    const EditStep& nextRedo() const { return redo_.back(); }
    // Keeps current on the other side and returns the step to restore.
    EditStep undo(EditStep current);
    EditStep redo(EditStep current);

    bool atSavedPoint() const { return revision_ == savedRevision_; }
    const std::u16string& savedStatus() const { return savedStatus_; }
    bool savedSample() const { return savedSample_; }
    std::size_t undoSteps() const { return undo_.size(); }

  private:
    static EditStep swap(std::deque<EditStep>& from, std::deque<EditStep>& to, EditStep current,
                         std::uint64_t& revision);

    std::deque<EditStep> undo_;  // oldest first
    std::deque<EditStep> redo_;  // the next to redo last
    std::uint64_t revision_ = 0;
    std::uint64_t lastRevision_ = 0;
    std::uint64_t savedRevision_ = 0;
    std::u16string savedStatus_;
    bool savedSample_ = false;
};
