#pragma once
// Data files for the measurements: every table at its row limit and every
// cell at the largest size the row checks accept, so the figures show the
// worst case a user can produce.
#include <string>

#include "document/file_store.h"
#include "model/document.h"

namespace bench_data {

// The largest file the size rule allows.
inline constexpr auto fileLimit = static_cast<std::size_t>(FileStore::maximumFileSize);

// The largest file of the tool: stock 500 products; payments 500 invoices and
// 500 payments (with repeats and payments to no invoice); plan 100 tasks of
// which each follows every earlier one. Lines end with CR LF, cells carry
// spaces up to the line length limit, and empty lines fill the rest, so the
// file is exactly fileLimit bytes.
std::string largestFile(ToolKind tool);

// The largest file as a spreadsheet saves the same rows: a header row (after
// the stock safety days), ";" between the cells, and no more than fileLimit
// bytes.
std::string largestSheet(ToolKind tool);

// The same rows as an .xlsx workbook: every text (each padded cell) a shared
// string of its own, whole numbers as numbers, one sheet.
std::string largestWorkbook(ToolKind tool);

// The same rows as a spreadsheet user saves them, without the padding: the
// CSV (";" between the cells, CR LF, a header row, numbers without leading
// zeros) and the .xlsx workbook (numbers as number cells, each text once in
// the shared strings).
std::string savedSheet(ToolKind tool);
std::string savedWorkbook(ToolKind tool);

// Plan files of 100 tasks with short padding-free lines: each task after the
// one before it, or every task after one first task and a last task after all.
std::string planChainFile();
std::string planFanFile();

// A payments document of 500 invoices and no payments, and a bank statement
// (Russian form, UTF-8) of 500 incoming payments to them, each document with
// every field a bank writes and a purpose naming its invoice beside a date, a
// VAT percentage and an amount.
Document statementInvoices();
std::string statementFile();

}  // namespace bench_data
