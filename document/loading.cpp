/*
 * Moves documents into the application state: by opening, editing, importing, or stepping through
 * the edit history. Each path builds the new report and status in local variables, then moves them
 * into appState, tells the edit history and lastly calls the installed refresh, so the window
 * redraws from a finished state. The refresh and selection handlers may be absent, as when no
 * window exists.
 */
#include "document/loading.h"

#include <utility>

#include "document/edit_history.h"
#include "document/report_builder.h"
#include "document/text_encoding.h"
#include "document/tsv_reader.h"
#include "text/text_table.h"

namespace {

RefreshHandler installedRefresh = nullptr;
SelectionReader installedSelectionReader = nullptr;

void refresh(int selectRow) {
    if (installedRefresh != nullptr) installedRefresh(selectRow);
}

// Without a window there is no selection, and the history steps store -1.
int selectedRow() { return installedSelectionReader != nullptr ? installedSelectionReader() : -1; }

std::u16string loadStatus(const std::u16string& filePath, bool isSample) {
    // The sample flag is tested first, so a sample is called one whatever its path.
    if (isSample) return text(appState.language, TextId::Sample);
    if (filePath.empty()) return text(appState.language, TextId::Local);
    return text(appState.language, TextId::Loaded) + detailSeparator + fileNameOf(filePath);
}

}  // namespace

void installRefresh(RefreshHandler handler) { installedRefresh = handler; }
void installSelectionReader(SelectionReader reader) { installedSelectionReader = reader; }

// Everything that can fail runs before the first write to appState, and the
// writes themselves are moves that cannot fail.
void loadDocument(std::string_view text, const std::u16string& filePath, bool isSample) {
    Document document = text.empty() ? Document{} : TsvReader::parse(text);
    Report report = buildReport(document);
    // The parameter text hides the function text() in here, so the status comes from a helper.
    std::u16string status = loadStatus(filePath, isSample);
    std::u16string path = filePath;

    appState.document = std::move(document);
    appState.report = std::move(report);
    appState.dirty = false;
    appState.view = 0;
    appState.sample = isSample;
    appState.path = std::move(path);
    appState.status = std::move(status);
    // Reads the status from appState because the local string has been moved away above.
    editHistory.start(appState.status, isSample);
    refresh(0);
}

void commitChange(Document edited, int selectRow) {
    Report report = buildReport(edited);
    std::u16string status = text(appState.language, TextId::Changed);

    // The old document moves into the history together with its view and selected row, which must
    // be read before the refresh selects another. View and path stay as they are, so an edited
    // file keeps its name.
    editHistory.recordChange({std::move(appState.document), appState.view, selectedRow()});
    appState.document = std::move(edited);
    appState.report = std::move(report);
    appState.dirty = true;
    appState.sample = false;
    appState.status = std::move(status);
    refresh(selectRow);
}

namespace {

// The report is rebuilt before anything changes; the step was current once,
// so the build succeeds unless memory runs out, and then nothing changed.
bool restoreStep(bool forward) {
    if (forward ? !editHistory.canRedo() : !editHistory.canUndo()) return false;
    // The step is only looked at here and taken out further down, so a failed build leaves the
    // history as it was.
    Report report =
        buildReport(forward ? editHistory.nextRedo().document : editHistory.nextUndo().document);
    std::u16string changed = text(appState.language, TextId::Changed);
    // What is on screen goes to the history in exchange for the step, which lets the opposite
    // command bring it back.
    EditStep current{std::move(appState.document), appState.view, selectedRow()};
    EditStep step =
        forward ? editHistory.redo(std::move(current)) : editHistory.undo(std::move(current));

    // Must be asked after the step is taken, as it concerns the position just reached.
    const bool saved = editHistory.atSavedPoint();
    appState.document = std::move(step.document);
    appState.report = std::move(report);
    appState.view = step.view;
    appState.dirty = !saved;
    // Undoing the single edit of a sample reaches the saved point: the changed mark goes, and the
    // sample flag and its status return.
    appState.sample = saved && editHistory.savedSample();
    appState.status = saved ? editHistory.savedStatus() : std::move(changed);
    refresh(step.selectedRow);
    return true;
}

}  // namespace

bool undoChange() { return restoreStep(false); }
bool redoChange() { return restoreStep(true); }

void markSavedPoint() { editHistory.markSaved(appState.status); }

void noteLanguageSwitch() {
    if (appState.sample) {
        // Takes appState.status as it stands, so the new language's text must be there before this
        // call.
        editHistory.start(appState.status, true);
    } else {
        // Changes the status kept for the saved point, not the one shown now.
        editHistory.setSavedStatus(text(appState.language, TextId::Local));
    }
}

void loadImportedDocument(Document imported, const std::u16string& fileName, bool keptSafetyDays) {
    Report report = buildReport(imported);
    std::u16string status = text(appState.language, TextId::Imported) + detailSeparator + fileName;
    if (keptSafetyDays) {
        // The safety days must be read before the document is moved below.
        status += detailSeparator + format(appState.language, TextId::ImportKeptSafetyDays,
                                           {utf8ToUtf16(imported.safetyDays)});
    }

    appState.document = std::move(imported);
    appState.report = std::move(report);
    appState.dirty = true;
    appState.view = 0;
    appState.sample = false;
    // An old path left here would tie the imported data to the file opened before.
    appState.path.clear();
    appState.status = std::move(status);
    editHistory.startUnsaved();
    refresh(0);
}
