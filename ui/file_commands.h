#pragma once
// The three file commands and the common file dialog they share.
#include <string>

#include "ui/main_window.h"

// Runs the open or save dialog; the chosen full path, or empty when cancelled.
std::u16string chooseFile(const MainWindow& window, bool forSave, bool forCsv);

// Asks for a TSV file or a spreadsheet's CSV or text file and opens it.
void openTsv(MainWindow& window);

// Opens the file as the new document: a TSV data file is loaded, a file the
// TSV reader refuses is imported as a spreadsheet sheet when it reads as one.
// A bank statement is added to the document instead (see addStatement).
void openFile(MainWindow& window, const std::u16string& path);

// Save TSV (asCsv false) or Export CSV (asCsv true); true when a file was written.
bool saveOrExport(MainWindow& window, bool asCsv);
