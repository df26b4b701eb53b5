#pragma once
// The three file commands and the common file dialog they share.
#include <string>

#include "ui/main_window.h"

// What the open or save dialog returned: the full path, empty when
// cancelled, and the file type selected, 1 for the first.
struct FileChoice {
    std::u16string path;
    DWORD type = 1;
};

// The export dialog's types, in their order.
inline constexpr DWORD csvExportType = 1, htmlExportType = 2;

// Runs the open or save dialog.
FileChoice chooseFile(const MainWindow& window, bool forSave, bool forCsv);

// Asks for a TSV file or a spreadsheet's CSV or text file and opens it.
void openTsv(MainWindow& window);

// The bytes of a file to open: a .tsv, the tools' own file, keeps the one
// "read" text for every failure; any other file is told what is wrong with
// it, under its name.
std::string readOpenedFile(const std::u16string& path);

// Opens the file as the new document: a .tsv is loaded by the TSV reader,
// any other file is imported as a spreadsheet's sheet. A bank statement is
// added to the document instead (see addStatement).
void openFile(MainWindow& window, const std::u16string& path);

// Save TSV (asCsv false) or Export (asCsv true) as the CSV report or the web
// page for printing, whichever type the dialog has selected; true when a file
// was written.
bool saveOrExport(MainWindow& window, bool asCsv);
