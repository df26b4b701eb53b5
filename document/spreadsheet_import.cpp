#include "document/spreadsheet_import.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "codec/text_encoding.h"
#include "core/field_rules.h"
#include "document/column_titles.h"
#include "document/csv_rows.h"
#include "document/decimal_mark.h"
#include "document/formula_guard.h"
#include "document/header_row.h"
#include "document/hidden_marks.h"
#include "document/separator_detection.h"
#include "document/spreadsheet_number.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"
#include "document/workbook_cells.h"
#include "document/workbook_import.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace {

constexpr int taggedTables = -1;

// What the rows of one sheet hold: the rows of one table, or rows of either
// payments table behind their tag.
struct SheetLayout {
    const ToolRules& rules;
    int table;
};

const InputTableRules& tableRules(const ToolRules& rules, int table) {
    return rules.tables.at(static_cast<std::size_t>(table));
}

bool isNumberColumn(const InputTableRules& table, std::size_t column) {
    return std::ranges::any_of(table.numberColumns,
                               [&](const NumberColumn& number) { return number.column == column; });
}

// The place of a whole sheet (line 0) or of one of its rows.
RefusalSource placeOf(const std::u16string& file, std::size_t line = 0) {
    return {.kind = RefusalSource::Kind::Sheet, .file = file, .line = line};
}

[[noreturn]] void refuse(RefusalSource place, RefusalRule rule) {
    throw Refusal{.rule = rule, .source = std::move(place)};
}

std::optional<int> tableOfTagCell(const ToolRules& rules, std::string_view cell) {
    return tableOfTag(rules, trimmedView(cell));
}

// A refusal at the sheet column of a row's cell index: the tag column, or a
// column of the row's table (beyond its width for a cell past the table).
Refusal cellRefusal(RefusalRule rule, RefusalSource row, std::size_t sheetColumn,
                    SheetLayout layout, const CsvCells& cells, std::size_t index) {
    Refusal refusal{.rule = rule, .source = std::move(row)};
    refusal.source->sheetColumn = sheetColumn;
    int table = layout.table;
    if (table == taggedTables) {
        const std::optional<int> tagged =
            cells.empty() ? std::nullopt : tableOfTagCell(layout.rules, cells[0]);
        refusal.source->tagColumn = index == 0;
        if (index == 0 || !tagged) return refusal;
        table = *tagged;
        --index;
    }
    refusal.table = table;
    refusal.column = index;
    return refusal;
}

bool isHeader(SheetLayout layout, const CsvCells& cells) {
    if (layout.table != taggedTables) {
        return isHeaderRow(cells, numberColumns(tableRules(layout.rules, layout.table)));
    }
    // In a tagged sheet each table's columns come after the tag.
    std::vector<std::size_t> columns;
    for (const int table : {0, 1}) {
        for (const std::size_t column : numberColumns(tableRules(layout.rules, table))) {
            columns.push_back(column + 1);
        }
    }
    return !tableOfTagCell(layout.rules, cells[0]) && isHeaderRow(cells, columns);
}

// The filled cells a row of the sheet may have, to find the separator by.
std::pair<std::size_t, std::size_t> rowWidths(SheetLayout layout) {
    if (layout.table == taggedTables) {
        return {tableRules(layout.rules, 0).width() + 1, tableRules(layout.rules, 1).width() + 1};
    }
    const InputTableRules& table = tableRules(layout.rules, layout.table);
    const std::size_t width = table.width();
    // A task without predecessors ends with an empty cell.
    const bool listLast = table.predecessorColumn == width - 1;
    return {listLast ? width - 1 : width, width};
}

// Predecessor IDs apart by commas, semicolons or spaces, joined by commas;
// the bytes are looked at one by one, as a search for a set of bytes costs a
// call per byte, and each ID is copied whole.
Cell predecessorList(const Cell& cell) {
    Cell list;
    list.reserve(cell.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i <= cell.size(); ++i) {
        if (i < cell.size() && cell[i] != ',' && cell[i] != ';' && cell[i] != ' ') continue;
        if (i > start) {
            if (!list.empty()) list.push_back(',');
            list.append(cell, start, i - start);
        }
        start = i + 1;
    }
    return list;
}

// A row of the sheet past its safety days and header: its line number and
// cells, kept until the numbers of every row have settled the decimal mark.
// A workbook's row also has its typed cells by column (null where there is
// none); its cells then hold the texts, and placeholders for the others.
struct SheetRow {
    std::size_t number;
    CsvCells cells;
    // The cells the line holds, empty ones at its end too.
    std::size_t cellCount = 0;
    std::vector<const WorkbookCell*> typed = {};
    const CsvCells& views() const { return cells; }
    // The typed cell at index that is no text, or null.
    const WorkbookCell* value(std::size_t index) const {
        const WorkbookCell* cell = index < typed.size() ? typed[index] : nullptr;
        return cell && cell->kind != CellKind::Text ? cell : nullptr;
    }
    bool holdsValues() const {
        return std::ranges::any_of(
            typed, [](const WorkbookCell* cell) { return cell && cell->kind != CellKind::Text; });
    }
};

// Cells of the text's rows, trimmed, that outlive the reader's next row:
// views into the text stay, quoted cells unescaped by the reader are copied
// here.
class KeptCells {
  public:
    explicit KeptCells(std::string_view text) : text_(text) {}
    // The row's cells up to its last filled one. Each is trimmed once, before
    // the empty ones at the end are cut off: padding may be most of a line.
    CsvCells keep(const CsvCells& cells) {
        CsvCells kept = cells;
        const std::less<const char*> before;
        for (std::string_view& cell : kept) {
            cell = trimmedView(cell);
            const bool inText = !before(cell.data(), text_.data()) &&
                                !before(text_.data() + text_.size(), cell.data() + cell.size());
            if (!inText) cell = copies_.emplace_back(cell);
        }
        kept.resize(filledWidth(kept));
        return kept;
    }

  private:
    std::string_view text_;
    std::deque<std::string> copies_;
};

// The label of the stock's safety days in any of the three languages.
bool isSafetyDaysLabel(std::string_view cell) {
    const std::u16string comparable = comparableTitle(utf8ToUtf16(trimmedView(cell)));
    for (const Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        if (comparableTitle(text(language, TextId::Safety)) == comparable) return true;
    }
    return false;
}

// Whether column A of a sheet tags rows as invoices and payments.
bool tagsRows(const ToolRules& rules, const Sheet& sheet) {
    return std::ranges::any_of(sheet.rows, [&](const WorkbookRow& row) {
        const WorkbookCell& first = row.cells.front();
        return first.column == 0 && first.kind == CellKind::Text &&
               tableOfTagCell(rules, first.text);
    });
}

// The sheet's filled rows with their cells by column, trimmed, trailing
// empty cells cut off: views of the sheet's texts, and for the cells that
// are no text placeholders kept in placeholders.
std::vector<SheetRow> rowsOf(const Sheet& sheet, std::deque<std::string>& placeholders) {
    std::vector<SheetRow> rows;
    rows.reserve(sheet.rows.size());
    for (const WorkbookRow& row : sheet.rows) {
        SheetRow sheetRow{row.number, {}, 0, {}};
        const std::size_t width = row.cells.back().column + 1;
        sheetRow.cells.resize(width);
        sheetRow.typed.resize(width);
        for (const WorkbookCell& cell : row.cells) {
            sheetRow.cells[cell.column] =
                cell.kind == CellKind::Text
                    ? trimmedView(cell.text)
                    : std::string_view(placeholders.emplace_back(placeholderText(cell)));
            sheetRow.typed[cell.column] = &cell;
        }
        // Texts of spaces only are empty cells, as in a CSV sheet.
        const std::size_t filled = filledWidth(sheetRow.views());
        if (filled == 0) continue;
        sheetRow.cells.resize(filled);
        sheetRow.typed.resize(filled);
        rows.push_back(std::move(sheetRow));
    }
    return rows;
}

// A workbook cell's refusal at the cell's place.
[[noreturn]] void refuseCell(Refusal place, CellRefusal cell) {
    place.rule = cell.rule;
    place.detail = std::move(cell.detail);
    throw place;
}

// Whether a cell holds a letter, as a column title does: an ASCII letter or
// any character beyond ASCII but the spaces and the sign of a number.
bool holdsLetter(std::string_view cell) {
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cell[i]);
        if ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z') return true;
        if (byte >= 0xC0) {
            const std::string_view rest = cell.substr(i);
            if (!rest.starts_with("\u00A0") && !rest.starts_with("\u202F") &&
                !rest.starts_with("\u20B8")) {
                return true;
            }
        }
    }
    return false;
}

// The digits of a whole number as the sheet shows it, read with the sheet's
// decimal mark; the place of the cell (a refusal) is made only for a refusal.
template <typename Place>
Cell readNumber(std::string_view shown, const Place& place, std::optional<DecimalMark> mark) {
    const NumberReadings readings = readingsOf(shown);
    if (!mark && readings.ambiguous()) {
        throw UnsettledDecimalMark{ambiguousNumberRefusal(place(), readings),
                                   std::string(trimmedView(shown)), readings};
    }
    std::optional<Cell> digits = readings.wholeNumber(mark);
    if (!digits) {
        Refusal refusal = place();
        refusal.rule = RefusalRule::ImportNumber;
        throw refusal;
    }
    return std::move(*digits);
}

// The cell as copied, without the apostrophe that kept it from running as a
// formula in a spreadsheet.
std::string_view withoutFormulaGuard(std::string_view cell) {
    const bool guarded =
        cell.size() > 1 && cell.front() == '\'' && startsLikeFormula(cell.substr(1));
    return guarded ? cell.substr(1) : cell;
}

class SheetReader {
  public:
    // A sheet's file, or the text a spreadsheet put on the clipboard, whose
    // lines hold exactly the table's cells and whose refusals name its lines;
    // a workbook's sheet is read from its cells, the file's bytes then not.
    SheetReader(const SpreadsheetFile& file, SheetLayout layout, const ImportOptions& options,
                ImportedSheet& imported, RefusalSource::Kind kind = RefusalSource::Kind::Sheet,
                const Sheet* sheet = nullptr)
        : file_(file),
          layout_(layout),
          options_(options),
          document_(imported.document),
          origins_(imported.origins),
          kind_(kind),
          sheet_(sheet) {}

    // Reads every row; returns the safety days of a first row holding one
    // number when safety days are looked for.
    std::optional<Cell> read(bool lookForSafetyDays);

  private:
    std::string_view decodedText(std::string& converted) const;
    [[noreturn]] void refuseStrayBytes(std::string_view marked, std::size_t firstBad) const;
    char separator(std::string_view text) const;
    std::optional<DecimalMark> settledMark(const std::vector<SheetRow>& rows) const;
    std::optional<int> tableOf(const CsvCells& cells) const;
    void refuseTitlesWithDigits(std::size_t rowNumber, const CsvCells& cells, int table) const;
    Cell numberCell(const SheetRow& row, std::size_t index, const std::function<Refusal()>& place,
                    std::optional<DecimalMark> mark) const;
    void append(const SheetRow& sheetRow, std::optional<DecimalMark> mark);
    // The whole sheet (line 0) or one of its rows, on the workbook's sheet if any.
    RefusalSource place(std::size_t line = 0) const {
        RefusalSource source = placeOf(file_.name, line);
        if (sheet_) source.sheet = sheet_->name;
        return source;
    }
    RefusalSource rowPlace(std::size_t row) const {
        RefusalSource source = place(row);
        source.kind = kind_;
        return source;
    }
    // index is a column of the table, or beyond it a cell past the header.
    Refusal cellPlace(std::size_t row, const CsvCells& cells, std::size_t index,
                      RefusalRule rule = RefusalRule::ImportNumber) const {
        return cellRefusal(rule, rowPlace(row), sheetColumnOf(index), layout_, cells, index);
    }
    void readTitles(const SheetRow& header);
    template <typename Cells>
    Cells arranged(const Cells& cells) const;
    std::size_t sheetColumnOf(std::size_t index) const;
    RowOrigins& originsOf(int table);

    const SpreadsheetFile& file_;
    SheetLayout layout_;
    const ImportOptions& options_;
    Document& document_;
    std::vector<RowOrigins>& origins_;
    RefusalSource::Kind kind_;
    const Sheet* sheet_;
    // The row that came first and was taken for data, not for a header.
    std::optional<std::size_t> firstDataRow_;
    // A header of the tool's titles in another order: the sheet column of
    // each table column, and the header's width. Empty: by position.
    std::vector<std::size_t> sheetColumns_;
    std::size_t headerWidth_ = 0;
};

// A header read by title decides the columns; one with a title of the tool
// at another column's place that cannot be read wholly by title is refused.
void SheetReader::readTitles(const SheetRow& header) {
    if (layout_.table == taggedTables) return;
    std::vector<std::u16string> cells;
    for (const std::string_view cell : header.cells) cells.push_back(utf8ToUtf16(cell));
    std::vector<std::vector<std::u16string>> titles;
    for (const Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        titles.push_back(profileFor(layout_.rules.tool, language)
                             .inputColumns.at(static_cast<std::size_t>(layout_.table)));
    }
    const ColumnsByTitle byTitle = columnsByTitle(cells, titles);
    if (byTitle.misplacedCell) {
        Refusal refusal = cellPlace(header.number, header.cells, *byTitle.misplacedCell,
                                    RefusalRule::ImportTitlePlace);
        refusal.otherColumn = byTitle.namedColumn;
        throw refusal;
    }
    const std::vector<std::size_t>& columnOf = byTitle.columnOfCell;
    bool inOrder = true;
    for (std::size_t i = 0; i < columnOf.size(); ++i) inOrder = inOrder && columnOf[i] == i;
    if (columnOf.empty() || inOrder) return;
    const std::size_t width = tableRules(layout_.rules, layout_.table).width();
    sheetColumns_.assign(width, columnOf.size());
    for (std::size_t i = 0; i < columnOf.size(); ++i) sheetColumns_[columnOf[i]] = i;
    headerWidth_ = columnOf.size();
}

// The cells of a data row in the table's order, cells past the header after them.
template <typename Cells>
Cells SheetReader::arranged(const Cells& cells) const {
    if (sheetColumns_.empty()) return cells;
    Cells inOrder(sheetColumns_.size());
    for (std::size_t column = 0; column < sheetColumns_.size(); ++column) {
        if (sheetColumns_[column] < cells.size()) inOrder[column] = cells[sheetColumns_[column]];
    }
    for (std::size_t i = headerWidth_; i < cells.size(); ++i) inOrder.push_back(cells[i]);
    return inOrder;
}

// The sheet rows of the table's rows read from this sheet.
RowOrigins& SheetReader::originsOf(int table) {
    for (RowOrigins& origins : origins_) {
        if (origins.table == table && origins.file == file_.name &&
            (!sheet_ || origins.sheet == sheet_->name)) {
            return origins;
        }
    }
    const std::size_t first = layout_.table == taggedTables ? 1 : 0;
    std::vector<std::size_t> sheetColumns = sheetColumns_;
    return origins_.emplace_back(RowOrigins{.kind = kind_,
                                            .file = file_.name,
                                            .sheet = sheet_ ? sheet_->name : std::string(),
                                            .table = table,
                                            .firstRow = tableAt(document_, table).size(),
                                            .lines = {},
                                            .sheetColumns = std::move(sheetColumns),
                                            .firstColumn = first});
}

std::size_t SheetReader::sheetColumnOf(std::size_t index) const {
    if (sheetColumns_.empty()) return index;
    if (index < sheetColumns_.size()) return sheetColumns_[index];
    return headerWidth_ + (index - sheetColumns_.size());
}

std::string_view SheetReader::decodedText(std::string& converted) const {
    const DecodedText decoded = decodeSheetText(file_.bytes, options_.encoding, converted);
    if (decoded.firstBadByte) refuseStrayBytes(converted, *decoded.firstBadByte);
    if (decoded.text) return *decoded.text;
    const bool utf16 =
        decoded.encoding == TextEncoding::Utf16Le || decoded.encoding == TextEncoding::Utf16Be;
    if (!options_.encoding && utf16) {
        Refusal refusal{.rule = RefusalRule::ImportEncodingNamed, .source = place()};
        refusal.detail = utf16ToUtf8(encodingName(decoded.encoding));
        throw refusal;
    }
    refuse(place(), RefusalRule::ImportEncoding);
}

// UTF-8 with stray bytes is refused at the cell of the first, found in the
// text with each stray byte marked.
void SheetReader::refuseStrayBytes(std::string_view marked, std::size_t firstBad) const {
    const auto [fewest, most] = rowWidths(layout_);
    const char separator =
        options_.separator.value_or(detectSeparator(marked, fewest, most).value_or(';'));
    CsvRows rows(marked, separator);
    CsvCells cells;
    std::size_t row = 0;
    try {
        while (rows.next(cells) && rows.position() <= firstBad) {
        }
        row = rows.row();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].find("\uFFFD") != std::string_view::npos) {
                throw cellPlace(row, cells, i, RefusalRule::ImportDamagedUtf8);
            }
        }
    } catch (const CsvFault& fault) {
        row = fault.row;
    }
    refuse(place(row), RefusalRule::ImportDamagedUtf8);
}

char SheetReader::separator(std::string_view text) const {
    if (options_.separator) return *options_.separator;
    const auto [fewest, most] = rowWidths(layout_);
    const std::optional<char> found = detectSeparator(text, fewest, most);
    if (!found) refuse(place(), RefusalRule::ImportSeparator);
    return *found;
}

std::optional<Cell> SheetReader::read(bool lookForSafetyDays) {
    std::deque<std::string> placeholders;
    std::vector<SheetRow> rows = sheet_ ? rowsOf(*sheet_, placeholders) : std::vector<SheetRow>();
    std::string converted;
    std::string lineFeeds;
    std::optional<KeptCells> kept;
    if (!sheet_) {
        std::string_view text = decodedText(converted);
        // Classic Mac line ends: CR alone ends every line.
        if (text.find('\n') == std::string_view::npos &&
            text.find('\r') != std::string_view::npos) {
            lineFeeds.assign(text);
            std::replace(lineFeeds.begin(), lineFeeds.end(), '\r', '\n');
            text = lineFeeds;
        }
        CsvRows csvRows(text, separator(text));
        kept.emplace(text);
        CsvCells cells;
        try {
            while (csvRows.next(cells)) {
                rows.push_back({csvRows.row(), kept->keep(cells), cells.size()});
                // A line of empty cells is no row.
                if (rows.back().cells.empty()) rows.pop_back();
            }
        } catch (const CsvFault& fault) {
            throw cellPlace(fault.row, cells, fault.column - 1,
                            fault.kind == CsvFault::Kind::Quote ? RefusalRule::ImportQuote
                                                                : RefusalRule::ImportLineBreak);
        }
    }
    std::optional<SheetRow> safetyRow;
    std::size_t safetyColumn = 0;
    // A report's title line ("Stock 2024") above the table is passed over;
    // alone in the file it is read as the first row.
    std::optional<SheetRow> titleRow;
    std::vector<SheetRow> dataRows;
    bool beforeFirstRow = true;  // the header or the first data row
    const auto takeFirstRow = [&](SheetRow row) {
        beforeFirstRow = false;
        // A header holds titles: text cells only.
        const bool header = options_.header == HeaderChoice::Auto
                                ? !row.holdsValues() && isHeader(layout_, row.views())
                                : options_.header == HeaderChoice::Yes;
        if (header) {
            readTitles(row);
            return;
        }
        firstDataRow_ = row.number;
        dataRows.push_back(std::move(row));
    };
    for (SheetRow& row : rows) {
        if (!beforeFirstRow) {
            row.cells = arranged(row.cells);
            row.typed = arranged(row.typed);
            dataRows.push_back(std::move(row));
            continue;
        }
        // The safety days after their label ("Safety days;5").
        if (row.cells.size() == 2 && lookForSafetyDays && !safetyRow && !row.value(0) &&
            isSafetyDaysLabel(row.cells[0])) {
            const NumberReadings readings = readingsOf(row.cells[1]);
            if (row.value(1) || readings.comma || readings.period) {
                safetyRow = SheetRow{row.number, {row.cells[1]}, 0, {row.value(1)}};
                safetyColumn = 1;
                continue;
            }
        }
        if (row.cells.size() == 1) {
            const NumberReadings readings = readingsOf(row.cells[0]);
            if (!row.holdsValues() && !readings.comma && !readings.period) {
                if (!titleRow) titleRow = std::move(row);
                continue;
            }
            if (lookForSafetyDays && !safetyRow) {
                safetyRow = std::move(row);
                continue;
            }
        }
        takeFirstRow(std::move(row));
    }
    if (beforeFirstRow && titleRow) takeFirstRow(std::move(*titleRow));
    const std::optional<DecimalMark> mark = settledMark(dataRows);
    for (const SheetRow& row : dataRows) append(row, mark);
    if (!safetyRow) return std::nullopt;
    // The safety days stand before the table: their cell has no title.
    const auto safetyPlace = [&] {
        RefusalSource source = rowPlace(safetyRow->number);
        source.sheetColumn = safetyColumn;
        return Refusal{.rule = RefusalRule::ImportNumber, .source = std::move(source)};
    };
    Cell safetyDays = numberCell(*safetyRow, 0, safetyPlace, mark);
    // Checked here, where the row is known, not later in the report; a range
    // is told with its row, as for the table's cells.
    try {
        checkBoundedInteger(safetyDays, *layout_.rules.safetyDays);
    } catch (Refusal& refusal) {
        refusal.source = rowPlace(safetyRow->number);
        throw;
    }
    return safetyDays;
}

// A number column's cell: a workbook's value by its own rules, text as the sheet shows it.
Cell SheetReader::numberCell(const SheetRow& row, std::size_t index,
                             const std::function<Refusal()>& place,
                             std::optional<DecimalMark> mark) const {
    const WorkbookCell* value = row.value(index);
    if (!value) return readNumber(index < row.cells.size() ? row.cells[index] : "", place, mark);
    CellReading reading = numberColumnCell(*value);
    if (auto* refusal = std::get_if<CellRefusal>(&reading)) refuseCell(place(), *refusal);
    return std::move(std::get<Cell>(reading));
}

// The table of a data row; nothing for a tagged row without its tag.
std::optional<int> SheetReader::tableOf(const CsvCells& cells) const {
    if (layout_.table != taggedTables) return layout_.table;
    return tableOfTagCell(layout_.rules, cells[0]);
}

std::optional<DecimalMark> SheetReader::settledMark(const std::vector<SheetRow>& rows) const {
    DecimalMarkSettling settling(options_.decimalMark);
    for (const SheetRow& row : rows) {
        const std::optional<int> table = tableOf(row.views());
        if (!table) continue;
        const std::size_t first = layout_.table == taggedTables ? 1 : 0;
        for (const NumberColumn& number : tableRules(layout_.rules, *table).numberColumns) {
            const std::size_t index = first + number.column;
            if (index >= row.cells.size() || row.value(index) ||
                settling.agrees(row.cells[index])) {
                continue;
            }
            throw markDisagreementRefusal(cellPlace(row.number, row.views(), index),
                                          *settling.mark());
        }
    }
    return settling.mark();
}

// A first row of titles with a digit in a number column ("Price for 1 pc")
// reads as data: its refusal names that cell and says how to make the row a
// header.
void SheetReader::refuseTitlesWithDigits(std::size_t rowNumber, const CsvCells& cells,
                                         int table) const {
    const std::size_t first = layout_.table == taggedTables ? 1 : 0;
    const std::vector<std::size_t> columns = numberColumns(tableRules(layout_.rules, table));
    const bool titles = std::ranges::all_of(columns, [&](std::size_t column) {
        return first + column < cells.size() && holdsLetter(cells[first + column]);
    });
    if (!titles) return;
    for (const std::size_t column : columns) {
        const std::string_view cell = cells[first + column];
        if (std::ranges::none_of(cell, [](char c) { return c >= '0' && c <= '9'; })) continue;
        throw cellPlace(rowNumber, cells, first + column, RefusalRule::ImportHeaderDigits);
    }
}

void SheetReader::append(const SheetRow& sheetRow, std::optional<DecimalMark> mark) {
    const std::size_t rowNumber = sheetRow.number;
    const CsvCells& cells = sheetRow.cells;
    const std::optional<int> tagged = tableOf(cells);
    if (!tagged) throw cellPlace(rowNumber, cells, 0, RefusalRule::ImportTag);
    const int table = *tagged;
    const InputTableRules& rules = tableRules(layout_.rules, table);
    const bool copied = kind_ == RefusalSource::Kind::Clipboard;
    // A spreadsheet copies every cell of the selection, empty ones too.
    if (copied && sheetRow.cellCount != rules.width()) {
        throw Refusal{.rule = RefusalRule::PasteCellCount,
                      .table = table,
                      .detail = std::to_string(sheetRow.cellCount),
                      .source = rowPlace(rowNumber)};
    }
    const std::size_t first = layout_.table == taggedTables ? 1 : 0;
    const std::size_t end = first + rules.width();
    for (std::size_t i = end; i < cells.size(); ++i) {
        if (!trimmedView(cells[i]).empty()) {
            throw cellPlace(rowNumber, cells, i, RefusalRule::ImportExtraCell);
        }
    }

    Row row(rules.width());
    for (std::size_t i = 0; i < row.size() && first + i < cells.size(); ++i) {
        const WorkbookCell* value = sheetRow.value(first + i);
        if (!value || isNumberColumn(rules, i)) {
            const std::string_view cell = trimmedView(cells[first + i]);
            row[i] = copied ? withoutFormulaGuard(cell) : cell;
            continue;
        }
        CellReading reading = textColumnCell(*value);
        if (auto* refusal = std::get_if<CellRefusal>(&reading)) {
            refuseCell(cellPlace(rowNumber, cells, first + i), *refusal);
        }
        row[i] = std::move(std::get<Cell>(reading));
    }
    if (options_.header == HeaderChoice::Auto && firstDataRow_ == rowNumber) {
        refuseTitlesWithDigits(rowNumber, cells, table);
    }
    for (const NumberColumn& number : rules.numberColumns) {
        const std::size_t column = number.column;
        row[column] = numberCell(
            sheetRow, first + column, [&] { return cellPlace(rowNumber, cells, first + column); },
            mark);
    }
    if (const auto column = rules.predecessorColumn) row[*column] = predecessorList(row[*column]);

    // The number columns hold the digits read, which hold no marks.
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!isNumberColumn(rules, i) && holdsHiddenMarks(row[i])) {
            throw cellPlace(rowNumber, cells, first + i, RefusalRule::ImportHiddenMark);
        }
    }

    Table& target = tableAt(document_, table);
    if (target.size() >= rules.schema.rowLimit) {
        refuse(rowPlace(rowNumber), RefusalRule::Limit);
    }
    try {
        checkRow(rules, row);
    } catch (Refusal& refusal) {
        // A range is told with its column's title; the cell's bytes in the
        // sheet's words.
        refusal.source = rowPlace(rowNumber);
        if (!refusal.range && refusal.column) {
            if (refusal.rule == RefusalRule::Invalid) refusal.rule = RefusalRule::ImportCellText;
            refusal.source->sheetColumn = sheetColumnOf(first + *refusal.column);
        }
        throw;
    }
    originsOf(table).lines.push_back(rowNumber);
    target.push_back(std::move(row));
}

void requireRows(const Document& document, RefusalSource place) {
    if (!document.primary.empty()) return;
    refuse(std::move(place),
           document.secondary.empty() ? RefusalRule::ImportNoRows : RefusalRule::InvoiceFirst);
}

// One sheet of a file into the document: a CSV or text file, or the
// chosen sheet of a workbook.
struct SheetSource {
    const SpreadsheetFile& file;
    const std::optional<std::string>& sheet;
    // With no sheet chosen, the workbook's sheet named with this payments
    // table's title comes before its first visible sheet.
    std::optional<int> titledTable = std::nullopt;
};

// Returns the safety days of the sheet, as SheetReader::read does, and
// names the workbook's sheet in place, the file's, which the refusals about
// the whole sheet then name.
std::optional<Cell> readSheetOf(SheetSource source, SheetLayout layout,
                                const ImportOptions& options, ImportedSheet& imported,
                                bool lookForSafetyDays, RefusalSource& place) {
    if (!looksLikeWorkbook(source.file.bytes)) {
        return SheetReader(source.file, layout, options, imported).read(lookForSafetyDays);
    }
    Workbook book = openWorkbookFile(source.file.bytes, source.file.name);
    std::optional<std::size_t> titled;
    if (source.titledTable && !source.sheet) titled = sheetTitledFor(book, *source.titledTable);
    const std::size_t index = titled ? *titled : chosenSheet(book, source.sheet, source.file.name);
    const Sheet sheet = readWorkbookSheet(book, index, source.file.name);
    place.sheet = sheet.name;
    return SheetReader(source.file, layout, options, imported, RefusalSource::Kind::Sheet, &sheet)
        .read(lookForSafetyDays);
}

// A document from the sheets of one workbook, each with its table.
ImportedSheet fromBookSheets(const ToolRules& rules, const SpreadsheetFile& file, Workbook& book,
                             std::size_t invoices, std::size_t payments,
                             const ImportOptions& options) {
    ImportedSheet imported;
    for (const auto& [index, table] : {std::pair{invoices, 0}, std::pair{payments, 1}}) {
        const Sheet sheet = readWorkbookSheet(book, index, file.name);
        SheetReader(file, {rules, table}, options, imported, RefusalSource::Kind::Sheet, &sheet)
            .read(false);
    }
    RefusalSource place = placeOf(file.name);
    place.sheet = book.sheets[invoices].name;
    requireRows(imported.document, std::move(place));
    return imported;
}

}  // namespace

ImportedSheet importSheet(const ToolRules& rules, const SpreadsheetFile& file,
                          const ImportOptions& options) {
    ImportedSheet imported;
    Document& document = imported.document;
    const SheetLayout layout{rules, rules.taggedLines() ? taggedTables : 0};
    RefusalSource place = placeOf(file.name);
    const std::optional<Cell> fileSafetyDays = readSheetOf(
        {file, options.sheet}, layout, options, imported, rules.safetyDays.has_value(), place);
    requireRows(document, place);
    if (rules.safetyDays) {
        const std::optional<Cell> safetyDays =
            options.safetyDays ? options.safetyDays
                               : (fileSafetyDays ? fileSafetyDays : options.fallbackSafetyDays);
        if (!safetyDays) refuse(std::move(place), RefusalRule::ImportSafetyDays);
        document.safetyDays = *safetyDays;
        imported.keptSafetyDays = !options.safetyDays && !fileSafetyDays;
    }
    return imported;
}

Document importSpreadsheet(const ToolRules& rules, const SpreadsheetFile& file,
                           const ImportOptions& options) {
    return importSheet(rules, file, options).document;
}

ImportedSheet importInvoices(const ToolRules& rules, const SpreadsheetFile& invoices,
                             const ImportOptions& options) {
    ImportedSheet imported;
    RefusalSource place = placeOf(invoices.name);
    readSheetOf({invoices, options.invoicesSheet, 0}, {rules, 0}, options, imported, false, place);
    requireRows(imported.document, std::move(place));
    return imported;
}

ImportedSheet importPayments(const ToolRules& rules, const SpreadsheetFile& invoices,
                             const SpreadsheetFile& payments, const ImportOptions& options) {
    ImportedSheet imported;
    RefusalSource invoicesPlace = placeOf(invoices.name);
    RefusalSource paymentsPlace = placeOf(payments.name);
    readSheetOf({invoices, options.invoicesSheet}, {rules, 0}, options, imported, false,
                invoicesPlace);
    readSheetOf({payments, options.paymentsSheet}, {rules, 1}, options, imported, false,
                paymentsPlace);
    requireRows(imported.document, std::move(invoicesPlace));
    return imported;
}

void readPastedRows(const ToolRules& rules, int table, std::string_view text,
                    std::optional<DecimalMark> decimalMark, ImportedSheet& pasted) {
    ImportOptions options;
    options.encoding = TextEncoding::Utf8;
    options.separator = '\t';
    options.decimalMark = decimalMark;
    SheetReader({u"", text}, {rules, table}, options, pasted, RefusalSource::Kind::Clipboard)
        .read(false);
}

ImportedSheet importPaymentsBook(const ToolRules& rules, const SpreadsheetFile& file,
                                 const ImportOptions& options) {
    Workbook book = openWorkbookFile(file.bytes, file.name);
    const std::optional<std::size_t> invoices = sheetTitledFor(book, 0);
    const std::optional<std::size_t> payments = sheetTitledFor(book, 1);
    if (invoices && payments) {
        return fromBookSheets(rules, file, book, *invoices, *payments, options);
    }
    const std::vector<std::size_t> visible = visibleSheets(book);
    if (visible.size() < 2) refuseMissingTableSheet(book, 1, file.name);
    return fromBookSheets(rules, file, book, visible[0], visible[1], options);
}

ImportedSheet importOpenedFile(const ToolRules& rules, const SpreadsheetFile& file,
                               const ImportOptions& options) {
    if (!looksLikeWorkbook(file.bytes) || !rules.taggedLines()) {
        return importSheet(rules, file, options);
    }
    Workbook book = openWorkbookFile(file.bytes, file.name);
    if (sheetTitledFor(book, 0) && sheetTitledFor(book, 1)) {
        return importPaymentsBook(rules, file, options);
    }
    const std::vector<std::size_t> visible = visibleSheets(book);
    if (visible.size() < 2 || tagsRows(rules, readWorkbookSheet(book, visible[0], file.name))) {
        return importSheet(rules, file, options);
    }
    return importPaymentsBook(rules, file, options);
}
