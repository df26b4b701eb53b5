#pragma once
// The two ways a document enters the state: both build the report first and
// change nothing when that fails.
#include <string>
#include <string_view>

#include "model/document.h"

void loadDocument(std::string_view text, const std::u16string& filePath, bool isSample);
void commitChange(Document edited, int selectRow);
// A document imported from a spreadsheet file: it has no TSV file yet, so it
// counts as changed and Save TSV asks for a name. Safety days kept from the
// document before, for a sheet without them, are said in the status.
void loadImportedDocument(Document imported, const std::u16string& fileName,
                          bool keptSafetyDays = false);

// Steps one change back or forward through the edit history, rebuilding the
// report; false when there is no step. The saved point clears the changed mark.
bool undoChange();
bool redoChange();
// A TSV save made the current document the saved point.
void markSavedPoint();
// After a language switch: the sample starts a new history, and an edited
// document's saved point shows the "local" status of the new language.
void noteLanguageSwitch();

// The window installs its Refresh here; without a window nothing is called.
using RefreshHandler = void (*)(int selectRow);
void installRefresh(RefreshHandler handler);
// And the input row selected now, kept with each step of the history.
using SelectionReader = int (*)();
void installSelectionReader(SelectionReader reader);
