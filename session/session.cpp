/*
 * Carries out every change to the open document: loading, importing, editing, stepping through the
 * history, switching language and saving. Changes that replace the document build its report
 * first, then move the new state into the members, bring the history in line and tell the observer
 * last. Edits and bank payments share one path, and undo and redo share another, differing only in
 * direction.
 */
#include "session/session.h"

#include <utility>

#include "codec/text_encoding.h"
#include "document/report_builder.h"
#include "document/row_origins.h"
#include "document/text_format.h"
#include "document/tsv_reader.h"
#include "text/text_table.h"

namespace {

// The sample flag wins over a path, and a document with neither counts as local.
std::u16string loadStatus(Language language, const std::u16string& filePath, bool isSample) {
    if (isSample) return text(language, TextId::Sample);
    if (filePath.empty()) return text(language, TextId::Local);
    return text(language, TextId::Loaded) + detailSeparator + fileNameOf(filePath);
}

// The report of a document whose rows partly came from outside it.
Report reportFrom(const ToolRules& rules, const Document& document,
                  std::span<const RowOrigins> origins) {
    // Only a refusal is caught, to be thrown again with the rows' origins; other exceptions pass
    // through unchanged.
    try {
        return buildReport(rules, document);
    } catch (const Refusal& refusal) {
        throw withOrigin(refusal, origins);
    }
}

}  // namespace

// Everything that can fail runs before the first change, and the changes
// themselves are moves that cannot fail.
void Session::load(std::string_view text, const std::u16string& filePath, bool isSample) {
    // Empty text skips the parser and gives a document with empty tables and the default safety
    // days.
    Document document = text.empty() ? Document{} : TsvReader::parse(rules(), text);
    Report report = buildReport(rules(), document);
    std::u16string status = loadStatus(language_, filePath, isSample);
    std::u16string path = filePath;

    document_ = std::move(document);
    report_ = std::move(report);
    dirty_ = false;
    view_ = 0;
    sample_ = isSample;
    path_ = std::move(path);
    importedFrom_.clear();
    status_ = std::move(status);
    // The history keeps its own copy of the status, to show it again when an undo returns to this
    // state.
    history_.start(status_, isSample);
    refresh(0);
}

void Session::import(ImportedSheet imported, const std::u16string& fileName) {
    Report report = reportFrom(rules(), imported.document, imported.origins);
    std::u16string status = text(language_, TextId::Imported) + detailSeparator + fileName;
    std::u16string name = fileName;
    // The safety days are read here because the document is moved away below.
    if (imported.keptSafetyDays) {
        status += detailSeparator + format(language_, TextId::ImportKeptSafetyDays,
                                           {utf8ToUtf16(imported.document.safetyDays)});
    }

    document_ = std::move(imported.document);
    report_ = std::move(report);
    dirty_ = true;
    view_ = 0;
    sample_ = false;
    path_.clear();
    importedFrom_ = std::move(name);
    status_ = std::move(status);
    // With no saved point, undoing every later edit still leaves the document marked as changed.
    history_.startUnsaved();
    refresh(0);
}

void Session::commit(Document edited, int selectRow, std::span<const RowOrigins> origins) {
    record(std::move(edited), text(language_, TextId::Changed), selectRow, origins);
}

void Session::addPayments(Document withPayments, std::u16string status, int selectRow) {
    record(std::move(withPayments), std::move(status), selectRow);
}

void Session::record(Document edited, std::u16string status, int selectRow,
                     std::span<const RowOrigins> origins) {
    Report report = reportFrom(rules(), edited, origins);

    // This has to come before the assignments below: the step takes the old document, view,
    // selected row and sample flag from the session. The view itself stays as it was.
    history_.recordChange(takeCurrentStep());
    document_ = std::move(edited);
    report_ = std::move(report);
    dirty_ = true;
    sample_ = false;
    status_ = std::move(status);
    refresh(selectRow);
}

// Unless the sample is shown, document_ is left moved from, so the caller must assign it a new
// document straight after. A sample step carries only its flag and an empty document.
EditStep Session::takeCurrentStep() {
    EditStep step{{}, view_, selectedRow(), sample_};
    if (!sample_) step.document = std::move(document_);
    return step;
}

// The report is rebuilt before anything changes; the step was current once,
// so the build succeeds unless memory runs out, and then nothing changed.
bool Session::restoreStep(bool forward) {
    if (forward ? !history_.canRedo() : !history_.canUndo()) return false;
    // This refers to an entry inside the history, which the undo or redo below removes, so it is
    // used only before that.
    const EditStep& next = forward ? history_.nextRedo() : history_.nextUndo();
    // A sample step has no rows of its own, so they are parsed again from the current language's
    // text.
    Document sample = next.sample ? TsvReader::parse(rules(), profile().sampleTsv) : Document{};
    Report report = buildReport(rules(), next.sample ? sample : next.document);
    std::u16string changed = text(language_, TextId::Changed);
    EditStep current = takeCurrentStep();
    EditStep step = forward ? history_.redo(std::move(current)) : history_.undo(std::move(current));

    // Asked after the step, which has just set the current revision. After a load, one edit and an
    // undo, the revision is the loaded one again, so the changed mark clears and the load's status
    // returns.
    const bool saved = history_.atSavedPoint();
    document_ = step.sample ? std::move(sample) : std::move(step.document);
    report_ = std::move(report);
    view_ = step.view;
    dirty_ = !saved;
    sample_ = step.sample;
    status_ = saved ? history_.savedStatus() : std::move(changed);
    refresh(step.selectedRow);
    return true;
}

bool Session::undo() { return restoreStep(false); }
bool Session::redo() { return restoreStep(true); }

void Session::switchLanguage(Language language) {
    const ToolProfile& profile = profileFor(tool_, language);
    Document sample;
    Report report;
    if (sample_) {
        sample = TsvReader::parse(rules(), profile.sampleTsv);
        report = buildReport(rules(), sample);
    }
    // The sample comes first, then unsaved changes. Any other document gets the local status, even
    // one whose status named a file until now.
    const TextId statusId = sample_ ? TextId::Sample : dirty_ ? TextId::Changed : TextId::Local;
    std::u16string status = text(language, statusId);
    std::u16string savedStatus =
        text(language, history_.savedSample() ? TextId::Sample : TextId::Local);

    // The language changes only once the new sample has been parsed and its report built, so a
    // failure there leaves the old language in force.
    language_ = language;
    if (sample_) {
        document_ = std::move(sample);
        report_ = std::move(report);
    }
    status_ = std::move(status);
    history_.setSavedStatus(std::move(savedStatus));
    refresh(selectedRow());
}

// The other table has its own rows, so the selection starts again at the first one.
void Session::showView(int view) {
    view_ = view;
    refresh(0);
}

// A saved sample becomes an ordinary document: it now has a file and keeps its rows when the
// language changes.
void Session::markSaved(const std::u16string& filePath) {
    std::u16string status = text(language_, TextId::Saved) + detailSeparator + fileNameOf(filePath);
    std::u16string path = filePath;
    path_ = std::move(path);
    importedFrom_.clear();
    dirty_ = false;
    sample_ = false;
    status_ = std::move(status);
    history_.markSaved(status_);
}

// Only the status changes. The changed mark, the path and the saved point stay, so an export does
// not count as a save.
void Session::noteExported(const std::u16string& filePath) {
    status_ = text(language_, TextId::Saved) + detailSeparator + fileNameOf(filePath);
}
