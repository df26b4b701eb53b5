#pragma once
// Tables as the tab-separated text that spreadsheets put on the clipboard and
// read from it.
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"

// A title line, then one line per row; cells as stored, separated by tabs,
// every line ended by CR LF.
std::u16string clipboardText(const std::vector<std::u16string>& titles, const Table& rows);

// Puts the rows of pasted text into table tableIndex of document after row
// afterRow (at the end when negative), each checked as the row editor checks
// it, its number cells read as the spreadsheet showed them ("1 234,00"). Returns the index of the
// first pasted row, or -1 when the text holds no row. A refusal names the line of the text and
// leaves document unchanged.
int pasteRows(Document& document, int tableIndex, int afterRow, std::u16string_view text);
