#pragma once
// The three file commands and the common file dialog they share.
#include <string>

// Runs the open or save dialog; the chosen full path, or empty when cancelled.
std::u16string chooseFile(bool forSave, bool forCsv);

// Asks for a TSV file and loads it as the new document.
void openTsv();

// Save TSV (asCsv false) or Export CSV (asCsv true); true when a file was written.
bool saveOrExport(bool asCsv);
