#pragma once
// One open document with everything that goes with it: the tool and
// language, the report, the status line, the file and the edit history.
// Every way the document changes is a member, and each builds the report
// first and changes nothing when that fails.
#include <span>
#include <string>
#include <string_view>

#include "document/spreadsheet_import.h"
#include "model/document.h"
#include "model/tool_rules.h"
#include "session/edit_history.h"
#include "text/tool_profiles.h"

// Told after each change, to show it; asked which input row is selected, so
// that each step of the history keeps it.
class SessionObserver {
  public:
    virtual void refresh(int selectRow) = 0;
    virtual int selectedRow() const = 0;

  protected:
    ~SessionObserver() = default;
};

class Session {
  public:
    Session(ToolKind tool, Language language) : tool_(tool), language_(language) {}

    // Without an observer nothing is told; a window hands itself here.
    void setObserver(SessionObserver* observer) { observer_ = observer; }

    ToolKind tool() const { return tool_; }
    Language language() const { return language_; }
    const ToolRules& rules() const { return rulesFor(tool_); }
    const ToolProfile& profile() const { return profileFor(tool_, language_); }
    const Document& document() const { return document_; }
    const Report& report() const { return report_; }
    // Changed since the last load or save.
    bool dirty() const { return dirty_; }
    // The tool's sample, untouched.
    bool sample() const { return sample_; }
    // The input table on show: 0 primary, 1 secondary.
    int view() const { return view_; }
    const std::u16string& status() const { return status_; }
    // The TSV file the document was loaded from or saved to; empty for none.
    const std::u16string& path() const { return path_; }
    // The name of the sheet the document was imported from, while no TSV
    // file holds it; empty otherwise.
    const std::u16string& importedFrom() const { return importedFrom_; }
    const EditHistory& history() const { return history_; }

    // A TSV file's text (empty for a new document) becomes the document.
    void load(std::string_view text, const std::u16string& filePath, bool isSample);
    void loadSample() { load(profile().sampleTsv, {}, true); }
    // A document imported from a spreadsheet file: it has no TSV file yet, so
    // it counts as changed and Save TSV asks for a name. Safety days kept from
    // the document before, for a sheet without them, are said in the status.
    // A refusal of the whole table names the sheet's row it is about.
    void import(ImportedSheet imported, const std::u16string& fileName);
    // An edited copy of the document replaces it as one step of the history.
    // A refusal of the whole table about a row that came from outside (a
    // pasted line) names that row's place.
    void commit(Document edited, int selectRow, std::span<const RowOrigins> origins = {});
    // Payments added from a bank statement: one step of the history like an
    // edit, with a status that names the statement and what it brought.
    void addPayments(Document withPayments, std::u16string status, int selectRow);
    // Steps one change back or forward through the history; false when there
    // is no step. The saved point clears the changed mark.
    bool undo();
    bool redo();
    // The untouched sample follows the language; an edited document keeps
    // its rows. The history stays whole: a step back to the sample brings
    // the sample of the language then in force, and a saved point shows the
    // sample's or the "local" status of the new language.
    void switchLanguage(Language language);
    void showView(int view);
    // A TSV save made the current document the saved point.
    void markSaved(const std::u16string& filePath);
    // A CSV export leaves the document as it is and says where it went.
    void noteExported(const std::u16string& filePath);

  private:
    bool restoreStep(bool forward);
    // The current state as a step of the history; its document moves out.
    EditStep takeCurrentStep();
    void record(Document edited, std::u16string status, int selectRow,
                std::span<const RowOrigins> origins = {});
    void refresh(int selectRow) {
        if (observer_ != nullptr) observer_->refresh(selectRow);
    }
    int selectedRow() const { return observer_ != nullptr ? observer_->selectedRow() : -1; }

    ToolKind tool_;
    Language language_;
    Document document_;
    Report report_;
    bool dirty_ = false;
    bool sample_ = true;
    int view_ = 0;
    std::u16string status_;
    std::u16string path_;
    std::u16string importedFrom_;
    EditHistory history_;
    SessionObserver* observer_ = nullptr;
};
