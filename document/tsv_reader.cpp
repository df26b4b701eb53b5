/*
 * Reads tab separated text into a document and gives up on the whole text at the first rule it
 * breaks. TsvReader::parse turns away unreadable input, then parseLines walks the lines, takes the
 * safety days where the tool has them, finds the table of each row and passes the row through
 * checkRow before storing it. Failures leave as exceptions, with the table and column added where
 * they are known.
 */
#include "document/tsv_reader.h"

#include <cstring>
#include <vector>

#include "codec/text_encoding.h"
#include "core/field_rules.h"
#include "document/empty_lines.h"
#include "document/file_store.h"
#include "document/user_message.h"
#include "model/tool_rules.h"

namespace {

constexpr std::size_t maxLineBytes = 4096;
constexpr std::size_t maxCellBytes = 2048;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void refuseCell(RefusalRule rule, const InputTableRules& table, std::size_t column) {
    throw Refusal{.rule = rule, .table = table.index, .column = column};
}

// Predecessor lists are stored as IDs joined by single commas, or "-".
void normalizePredecessors(const InputTableRules& table, Cell& cell) {
    // An empty list and "-" end up as the same stored text.
    if (cell.empty()) cell.push_back('-');
    if (cell == "-") return;
    const Row parts = splitFields(cell, ',');
    // The parts are strings of their own, so the cell can be rebuilt in place: "A1, B2" becomes
    // "A1,B2".
    cell.clear();
    for (const Cell& part : parts) {
        Cell id = trimField(part);
        if (!passesIdRule(id)) refuseCell(RefusalRule::Refs, table, *table.predecessorColumn);
        if (!cell.empty()) cell.push_back(',');
        cell.append(id);
    }
}

Document parseLines(const ToolRules& rules, std::string_view text) {
    Document document;
    std::vector<std::string_view> fields;
    bool first = true;
    std::size_t start = 0;
    while (start < text.size()) {
        if (text[start] == '\n' || text[start] == '\r') {
            start = skipEmptyLines(text, start);
            if (start == text.size()) break;
        }
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Without a final newline this lands one past the end of the text, which the loop
        // condition must bear.
        start = end + 1;

        if (first && line.starts_with(byteOrderMark)) line.remove_prefix(byteOrderMark.size());
        if (line.ends_with('\r')) line.remove_suffix(1);
        // first is still set here, so a line holding just the byte order mark does not use up the
        // place of the safety days.
        if (line.empty()) continue;
        if (line.size() > maxLineBytes) failWith(RefusalRule::Invalid);
        // The safety days are the first line with content and no row, so they go around the
        // splitting and checkRow.
        if (first && rules.safetyDays) {
            document.safetyDays = trimField(line);
            first = false;
            continue;
        }
        first = false;

        splitInto(line, '\t', fields);
        std::size_t firstCell = 0;
        int tableIndex = 0;
        if (rules.taggedLines()) {
            const std::optional<int> tagged = tableOfTag(rules, fields[0]);
            if (!tagged) failWith(RefusalRule::Invalid);
            tableIndex = *tagged;
            // The tag picks the table and stays out of the row, so columns count from the cell
            // after it.
            firstCell = 1;
        }
        const InputTableRules& tableRules = rules.tables[static_cast<std::size_t>(tableIndex)];
        Table& table = tableAt(document, tableIndex);
        // The limit holds for each table by itself and is tested before the row is added, so a
        // table can reach it but not pass it.
        if (table.size() >= tableRules.schema.rowLimit) failWith(RefusalRule::Limit);
        Row row;
        row.reserve(fields.size() - firstCell);
        for (std::size_t i = firstCell; i < fields.size(); ++i) {
            row.emplace_back(trimmedView(fields[i]));
        }
        checkRow(tableRules, row);
        table.push_back(std::move(row));
    }
    // Rows in the secondary table alone do not make a document.
    if (document.primary.empty())
        failWith(rules.taggedLines() ? RefusalRule::InvoiceFirst : RefusalRule::Invalid);
    return document;
}

}  // namespace

// A NUL byte anywhere makes the file unreadable, whatever else is wrong with it.
Document TsvReader::parse(const ToolRules& rules, std::string_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(FileStore::maximumFileSize) ||
        std::memchr(text.data(), 0, text.size()) != nullptr) {
        failWith(RefusalRule::Read);
    }
    return parseLines(rules, text);
}

std::size_t checkCellBytes(const Cell& cell) {
    if (cell.size() > maxCellBytes) failWith(RefusalRule::Invalid);
    // Bytes wide and without an early exit, so the loop tests sixteen bytes a
    // step; only cells with bytes above 0x7F then need the sequence check.
    unsigned char control = 0;
    unsigned char high = 0;
    for (const char byte : cell) {
        control |= isControlByte(byte);
        high |= static_cast<unsigned char>(byte) & 0x80;
    }
    if (control != 0) failWith(RefusalRule::Invalid);
    // Bytes below 0x80 are one UTF-16 unit each, so the byte count is already the answer.
    if (high == 0) return cell.size();
    const std::optional<std::size_t> units = utf16LengthOf(cell);
    if (!units) failWith(RefusalRule::Invalid);
    return *units;
}

// Changes the row as it checks it: cells are trimmed and the predecessor list is rewritten, so the
// row to store is the one left afterwards. The width comes first because the column numbers below
// index the row without a test.
void checkRow(const InputTableRules& table, Row& row) {
    if (row.size() != table.width()) failWith(RefusalRule::Invalid);
    std::size_t nameUnits = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        Cell& cell = row[i];
        // Testing the ends first spares a copy of cells that are already trimmed.
        if (!cell.empty() && (isTrimmedByte(cell.front()) || isTrimmedByte(cell.back()))) {
            cell = trimField(cell);
        }
        std::size_t units = 0;
        try {
            units = checkCellBytes(cell);
        } catch (Refusal& refusal) {
            // checkCellBytes does not know where its cell stands, so the place is filled in here
            // and the same exception goes on.
            refusal.table = table.index;
            refusal.column = i;
            throw;
        }
        // The name limit counts UTF-16 units and not bytes: a Cyrillic letter is two bytes but one
        // unit.
        if (table.nameColumn == i) nameUnits = units;
    }
    if (const auto column = table.nameColumn) {
        if (row[*column].empty() || nameUnits > NameLimits::units)
            refuseCell(RefusalRule::Name, table, *column);
    }
    for (const auto& [column, range] : table.numberColumns) {
        // Called for its refusal alone; the cell keeps its text.
        checkBoundedInteger(row[column], range, table.index, column);
    }
    if (table.predecessorColumn) normalizePredecessors(table, row[*table.predecessorColumn]);
}

std::int64_t checkBoundedInteger(const Cell& cell, Range range, int table,
                                 std::optional<std::size_t> column) {
    try {
        return parseBoundedInt(cell, range);
    } catch (const Refusal&) {
        // Replaces whatever refusal the parser gave with one that carries the range and the place
        // of the cell.
        throw Refusal{
            .rule = RefusalRule::Numbers, .table = table, .column = column, .range = range};
    }
}
