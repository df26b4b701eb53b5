#pragma once
// The three file commands and the common file dialog they share.
#include <string>

// Runs the open or save dialog; the chosen full path, or empty when cancelled.
std::u16string chooseFile(bool forSave, bool forCsv);

// Asks for a TSV file or a spreadsheet's CSV or text file and opens it.
void openTsv();

// Opens the file as the new document: a TSV data file is loaded, a file the
// TSV reader refuses is imported as a spreadsheet sheet when it reads as one.
void openFile(const std::u16string& path);

// Save TSV (asCsv false) or Export CSV (asCsv true); true when a file was written.
bool saveOrExport(bool asCsv);
