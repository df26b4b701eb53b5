#include "document/tsv_reader.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/field_rules.h"
#include "document/empty_lines.h"
#include "document/file_store.h"
#include "document/text_encoding.h"
#include "document/user_message.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace {

constexpr std::size_t maxLineBytes = 4096;
constexpr std::size_t maxCellBytes = 2048;
constexpr std::size_t maxNameUnits = 48;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

void checkNameCell(const Cell& cell, std::size_t units) {
    if (cell.empty() || units > maxNameUnits) failWith(TextId::Name);
}

// Predecessor lists are stored as IDs joined by single commas, or "-".
void normalizePredecessors(Cell& cell) {
    if (cell.empty()) cell.push_back('-');
    if (cell == "-") return;
    const Row parts = splitFields(cell, ',');
    cell.clear();
    for (const Cell& part : parts) {
        Cell id = trimField(part);
        try {
            checkId(id);
        } catch (const std::runtime_error&) {
            failWith(TextId::Refs);
        }
        if (!cell.empty()) cell.push_back(',');
        cell.append(id);
    }
}

Document parseLines(std::string_view text) {
    const ToolRules& rules = currentRules();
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
        start = end + 1;

        if (first && line.starts_with(byteOrderMark)) line.remove_prefix(byteOrderMark.size());
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        if (line.size() > maxLineBytes) failWith(TextId::Invalid);
        if (first && rules.safetyDays) {
            document.safetyDays = trimField(line);
            first = false;
            continue;
        }
        first = false;

        splitInto(line, '\t', fields);
        std::size_t firstCell = 0;
        Table* table = &document.primary;
        if (rules.taggedLines) {
            if (fields[0] == "P") {
                table = &document.secondary;
            } else if (fields[0] != "I") {
                failWith(TextId::Invalid);
            }
            firstCell = 1;
        }
        if (table->size() >= rules.rowLimit) failWith(TextId::Limit);
        Row row;
        row.reserve(fields.size() - firstCell);
        for (std::size_t i = firstCell; i < fields.size(); ++i) {
            row.emplace_back(trimmedView(fields[i]));
        }
        checkRow(row, table == &document.primary ? 0 : 1);
        table->push_back(std::move(row));
    }
    if (document.primary.empty())
        failWith(rules.taggedLines ? TextId::InvoiceFirst : TextId::Invalid);
    return document;
}

}  // namespace

// A NUL byte anywhere makes the file unreadable, whatever else is wrong with it.
Document TsvReader::parse(std::string_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(FileStore::maximumFileSize) ||
        std::memchr(text.data(), 0, text.size()) != nullptr) {
        failWith(TextId::Read);
    }
    return parseLines(text);
}

std::size_t checkCellBytes(const Cell& cell) {
    if (cell.size() > maxCellBytes) failWith(TextId::Invalid);
    // Bytes wide and without an early exit, so the loop tests sixteen bytes a
    // step; only cells with bytes above 0x7F then need the sequence check.
    unsigned char control = 0;
    unsigned char high = 0;
    for (const char byte : cell) {
        control |= isControlByte(byte);
        high |= static_cast<unsigned char>(byte) & 0x80;
    }
    if (control != 0) failWith(TextId::Invalid);
    if (high == 0) return cell.size();
    const std::optional<std::size_t> units = utf16LengthOf(cell);
    if (!units) failWith(TextId::Invalid);
    return *units;
}

void checkRow(Row& row, int tableIndex) {
    const std::vector<std::u16string>& headers =
        currentProfile().inputColumns.at(static_cast<std::size_t>(tableIndex));
    if (row.size() != headers.size()) failWith(TextId::Invalid);
    const InputTableRules& rules = currentRules().tables.at(static_cast<std::size_t>(tableIndex));
    std::size_t nameUnits = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        Cell& cell = row[i];
        if (!cell.empty() && (isTrimmedByte(cell.front()) || isTrimmedByte(cell.back()))) {
            cell = trimField(cell);
        }
        const std::size_t units = checkCellBytes(cell);
        if (rules.nameColumn == i) nameUnits = units;
    }
    if (rules.nameColumn) checkNameCell(row[*rules.nameColumn], nameUnits);
    for (const auto& [column, range] : rules.numberColumns) {
        checkBoundedInteger(row[column], range.min, range.max, headers[column]);
    }
    if (rules.predecessorColumn) normalizePredecessors(row[*rules.predecessorColumn]);
}

std::int64_t checkBoundedInteger(const Cell& cell, std::int32_t min, std::int32_t max,
                                 std::u16string_view header) {
    try {
        return parseBoundedInt(cell, min, max);
    } catch (const std::runtime_error&) {
        std::u16string message(header);
        message.append(u"\n")
            .append(text(appState.language, TextId::Numbers))
            .append(u" ")
            .append(formatDecimal(min))
            .append(u"\u2013")
            .append(formatDecimal(max))
            .append(u".");
        throw message;
    }
}

int rowLimit() { return static_cast<int>(currentRules().rowLimit); }
