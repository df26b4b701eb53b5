#pragma once
// Tables as the tab-separated text that spreadsheets put on the clipboard and
// read from it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/row_origins.h"
#include "document/spreadsheet_number.h"
#include "model/document.h"
#include "model/tool_rules.h"

// A title line, then one line per row; cells as stored, separated by tabs,
// every line ended by CR LF.
std::u16string clipboardText(const std::vector<std::u16string>& titles, const Table& rows);

// Puts the rows of pasted text into table tableIndex of document after row
// afterRow (at the end when negative), each checked as the row editor checks
// it, its number cells read as the spreadsheet showed them ("1 234,00") with
// the given decimal mark, else the one the pasted numbers settle. Returns
// where the rows went: the first one's index and the line of each, none when
// the text holds no row; a refusal of the whole table names a pasted row's
// line by them. A refusal names the line of the text and leaves document
// unchanged; an ambiguous number without a mark is refused with
// UnsettledDecimalMark.
RowOrigins pasteRows(const ToolRules& rules, Document& document, int tableIndex, int afterRow,
                     std::u16string_view text,
                     std::optional<DecimalMark> decimalMark = std::nullopt);
