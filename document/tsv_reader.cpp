#include "document/tsv_reader.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/field_rules.h"
#include "document/text_encoding.h"
#include "document/user_message.h"
#include "text/text_catalogue.h"
#include "text/tool_profiles.h"

namespace {

constexpr std::size_t maxFileBytes = 2097152;
constexpr std::size_t maxLineBytes = 4096;
constexpr std::size_t maxCellBytes = 2048;
constexpr std::size_t maxNameUnits = 48;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

struct Range {
    std::int32_t min;
    std::int32_t max;
};

// Stock product cells 1 to 5.
constexpr std::array<Range, 5> stockRanges{
    {{0, 999999}, {0, 9999}, {0, 365}, {1, 99999}, {0, 9999999}}};
constexpr Range amountRange{1, 999999999};
constexpr Range taskDaysRange{1, 365};

// Valid files near the size limit are mostly padding: spaces around cells
// or runs of empty lines. Skipping such runs a block at a time keeps reading
// close to the speed of a plain scan.
constexpr std::ptrdiff_t blockBytes = 64;

// A fill repeats every two bytes, which covers runs of one byte as well as
// runs of CR LF pairs.
struct Fill {
    char even;
    char odd;
};

constexpr Fill spaces{' ', ' '};
constexpr Fill lineFeeds{'\n', '\n'};
constexpr Fill crLfPairs{'\r', '\n'};

bool isBlockOf(const char* bytes, Fill fill) {
#if defined(__SSE2__)
    const auto pair = static_cast<short>(static_cast<unsigned char>(fill.odd) << 8 |
                                         static_cast<unsigned char>(fill.even));
    const __m128i pattern = _mm_set1_epi16(pair);
    const auto equal = [&](std::ptrdiff_t offset) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + offset)),
                              pattern);
    };
    const __m128i all =
        _mm_and_si128(_mm_and_si128(equal(0), equal(16)), _mm_and_si128(equal(32), equal(48)));
    return _mm_movemask_epi8(all) == 0xFFFF;
#else
    for (std::ptrdiff_t i = 0; i < blockBytes; ++i) {
        if (bytes[i] != (i % 2 == 0 ? fill.even : fill.odd)) return false;
    }
    return true;
#endif
}

const char* skipForward(const char* begin, const char* end, Fill fill) {
    while (end - begin >= blockBytes && isBlockOf(begin, fill)) begin += blockBytes;
    return begin;
}

const char* skipBackward(const char* begin, const char* end, Fill fill) {
    while (end - begin >= blockBytes && isBlockOf(end - blockBytes, fill)) end -= blockBytes;
    return end;
}

// Skips empty lines, ended by LF or by CR LF.
std::size_t skipEmptyLines(std::string_view text, std::size_t position) {
    const char* next = text.data() + position;
    const char* const end = text.data() + text.size();
    while (true) {
        next = skipForward(skipForward(next, end, lineFeeds), end, crLfPairs);
        if (next < end && *next == '\n') {
            ++next;
        } else if (end - next >= 2 && next[0] == '\r' && next[1] == '\n') {
            next += 2;
        } else {
            return static_cast<std::size_t>(next - text.data());
        }
    }
}

bool isTrimmedByte(char byte) { return byte == ' ' || byte == '\r' || byte == '\n'; }

// The same bytes as trimField removes, without copying the field.
std::string_view withoutTrailingTrim(std::string_view field) {
    const char* begin = field.data();
    const char* end = skipBackward(begin, begin + field.size(), spaces);
    while (end > begin && isTrimmedByte(end[-1])) --end;
    return {begin, static_cast<std::size_t>(end - begin)};
}

std::string_view trimmedView(std::string_view field) {
    const char* end = field.data() + field.size();
    const char* begin = skipForward(field.data(), end, spaces);
    while (begin < end && isTrimmedByte(*begin)) ++begin;
    return withoutTrailingTrim({begin, static_cast<std::size_t>(end - begin)});
}

void splitAtTabs(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos;
         start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
}

// UTF-16 length of well-formed UTF-8: one unit per character, two for a
// four-byte sequence (outside the Basic Multilingual Plane).
std::size_t utf16Length(const Cell& utf8) {
    std::size_t units = 0;
    for (const char byte : utf8) {
        const auto value = static_cast<unsigned char>(byte);
        if ((value & 0xC0) != 0x80) ++units;
        if (value >= 0xF0) ++units;
    }
    return units;
}

void checkNameCell(const Cell& cell) {
    if (cell.empty() || utf16Length(cell) > maxNameUnits) failWithKey("name");
}

void checkRange(const Cell& cell, Range range, const std::u16string& header) {
    checkBoundedInteger(cell, range.min, range.max, header);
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
            failWithKey("refs");
        }
        if (!cell.empty()) cell.push_back(',');
        cell.append(id);
    }
}

Document parseLines(std::string_view text) {
    const ToolKind tool = appState.tool;
    const std::size_t limit = static_cast<std::size_t>(rowLimit());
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
        if (line.size() > maxLineBytes) failWithKey("invalid");
        if (first && tool == ToolKind::Stock) {
            document.safetyDays = trimField(line);
            first = false;
            continue;
        }
        first = false;

        splitAtTabs(line, fields);
        std::size_t firstCell = 0;
        Table* table = &document.primary;
        if (tool == ToolKind::Payments) {
            if (fields[0] == "P") {
                table = &document.secondary;
            } else if (fields[0] != "I") {
                failWithKey("invalid");
            }
            firstCell = 1;
        }
        if (table->size() >= limit) failWithKey("limit");
        Row row;
        row.reserve(fields.size() - firstCell);
        for (std::size_t i = firstCell; i < fields.size(); ++i) {
            row.emplace_back(trimmedView(fields[i]));
        }
        checkRow(row, table == &document.primary ? 0 : 1);
        table->push_back(std::move(row));
    }
    if (document.primary.empty())
        failWithKey(tool == ToolKind::Payments ? "invoiceFirst" : "invalid");
    return document;
}

}  // namespace

// A NUL byte anywhere makes the file unreadable, whatever else is wrong with
// it. Every byte a successful parse skips is a line feed, a carriage return,
// a space or a mark, and every cell it keeps is free of control bytes, so a
// NUL can only hide in the stock safety line; a failed parse looks for it
// before reporting its own fault. This spares the common case a whole pass.
Document TsvReader::parse(std::string_view text) {
    if (text.empty() || text.size() > maxFileBytes) failWithKey("read");
    try {
        Document document = parseLines(text);
        if (document.safetyDays.find('\0') != Cell::npos) failWithKey("read");
        return document;
    } catch (const std::u16string&) {
        if (std::memchr(text.data(), 0, text.size()) != nullptr) failWithKey("read");
        throw;
    }
}

// Only cells with bytes above 0x7F pay for the strict conversion that proves
// them well-formed UTF-8.
void checkCellBytes(const Cell& cell) {
    if (cell.size() > maxCellBytes) failWithKey("invalid");
    bool ascii = true;
    for (const char byte : cell) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x20 || value == 0x7F) failWithKey("invalid");
        ascii = ascii && value < 0x80;
    }
    if (!ascii) utf8ToUtf16(cell);
}

void checkRow(Row& row, int tableIndex) {
    const std::vector<std::u16string>& headers =
        currentProfile().inputColumns.at(static_cast<std::size_t>(tableIndex));
    if (row.size() != headers.size()) failWithKey("invalid");
    for (Cell& cell : row) {
        if (!cell.empty() && (isTrimmedByte(cell.front()) || isTrimmedByte(cell.back()))) {
            cell = trimField(cell);
        }
        checkCellBytes(cell);
    }
    switch (appState.tool) {
        case ToolKind::Stock:
            checkNameCell(row[0]);
            for (std::size_t i = 0; i < stockRanges.size(); ++i) {
                checkRange(row[i + 1], stockRanges[i], headers[i + 1]);
            }
            break;
        case ToolKind::Payments:
            checkRange(row.back(), amountRange, headers.back());
            break;
        case ToolKind::Plan:
            checkNameCell(row[1]);
            checkRange(row[2], taskDaysRange, headers[2]);
            normalizePredecessors(row[3]);
            break;
    }
}

std::int64_t checkBoundedInteger(const Cell& cell, std::int32_t min, std::int32_t max,
                                 std::u16string_view header) {
    try {
        return parseBoundedInt(cell, min, max);
    } catch (const std::runtime_error&) {
        std::u16string message(header);
        message.append(u"\n")
            .append(TextCatalogue::lookup("numbers"))
            .append(u" ")
            .append(formatDecimal(min))
            .append(u"\u2013")
            .append(formatDecimal(max))
            .append(u".");
        throw message;
    }
}

int rowLimit() { return appState.tool == ToolKind::Plan ? 100 : 500; }
