/*
 * Reads OpenDocument spreadsheets in two passes over content.xml. Opening collects the zero-padded
 * number styles of styles.xml, keeps the inflated content.xml in the book and lists its tables as
 * sheets. Reading a sheet parses that kept text again, finds the table by its position and goes
 * down through rows and cells to a SheetBuilder, which holds the cells and their texts. Row and
 * column numbers are counted along the way, so empty and repeated elements must move the counters
 * too. openOds has to run first, as it fills what the second pass uses.
 */
#include "workbook/ods_reader.h"

#include <algorithm>
#include <charconv>

#include "workbook/sheet_builder.h"
#include "workbook/stored_number.h"
#include "workbook/workbook_part.h"
#include "workbook/xml_part.h"

namespace {

constexpr std::string_view contentPart = "content.xml";
constexpr std::string_view stylesPart = "styles.xml";
// Spaces one <text:s> stands for at most: far beyond any cell a tool takes,
// and no way to make a small file large.
constexpr std::size_t longestSpaceRun = 1024;

struct OdsStyles {
    std::vector<std::string> hiddenTables;  // table styles that hide their sheet
    NamedPaddings zeroPadding;              // cell styles by name
};

// Looks at direct children only and returns the first match. The pointer leads into the parsed
// document and is good only while that lives.
const XmlNode* childByName(const XmlNode& node, std::string_view name) {
    for (const XmlNode& child : XmlChildren(node)) {
        if (child.type() == rapidxml::node_element && nameOf(child) == name) return &child;
    }
    return nullptr;
}

// Makes an absent attribute and an empty one the same, so callers can compare without testing the
// optional first.
std::string text(std::optional<std::string_view> value) { return std::string(value.value_or("")); }

// A 0… number style: whole numbers only, padded to its minimum digits.
std::optional<std::size_t> zeroPaddingOf(const XmlNode& numberStyle) {
    const XmlNode* number = childByName(numberStyle, "number:number");
    // A grouped format puts separators between its digits, which a bare count of digits cannot
    // express.
    if (number == nullptr || text(attributeByName(*number, "number:grouping")) == "true") {
        return std::nullopt;
    }
    const std::string places = text(attributeByName(*number, "number:decimal-places"));
    if (!places.empty() && places != "0") return std::nullopt;
    const std::string digits = text(attributeByName(*number, "number:min-integer-digits"));
    std::size_t padding = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), padding);
    // The whole attribute must be a number: "5" gives 5, while "5x", a value too large or a
    // missing attribute gives no padding.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return padding;
}

std::optional<std::size_t> paddingNamed(const NamedPaddings& paddings, std::string_view name) {
    // Searched from the back so that the later of two equal names wins: with ("N1", 3) and then
    // ("N1", 5), N1 gives 5.
    for (auto named = paddings.rbegin(); named != paddings.rend(); ++named) {
        if (named->first == name) return named->second;
    }
    return std::nullopt;
}

// The number styles of a 0… format in a styles element, by name.
void collectPaddedNumberStyles(const XmlNode* styles, NamedPaddings& padded) {
    if (styles == nullptr) return;
    for (const XmlNode& style : XmlChildren(*styles)) {
        if (nameOf(style) != "number:number-style") continue;
        if (const std::optional<std::size_t> padding = zeroPaddingOf(style)) {
            padded.emplace_back(text(attributeByName(style, "style:name")), *padding);
        }
    }
}

// Number styles come from content.xml and, for those shared by the whole
// book, from styles.xml.
OdsStyles readStyles(const Workbook& book, const XmlNode& root) {
    OdsStyles styles;
    const XmlNode* automatic = childByName(root, "office:automatic-styles");
    if (automatic == nullptr) return styles;
    // The book-wide styles come first and those of content.xml go behind them, so paddingNamed
    // prefers the local one. Working on a copy keeps the book's list from growing each time a
    // sheet is read.
    NamedPaddings numberStyles = book.paddedNumberStyles;
    collectPaddedNumberStyles(automatic, numberStyles);
    for (const XmlNode& style : XmlChildren(*automatic)) {
        if (nameOf(style) != "style:style") continue;
        const std::string name = text(attributeByName(style, "style:name"));
        const std::string family = text(attributeByName(style, "style:family"));
        if (family == "table") {
            const XmlNode* properties = childByName(style, "style:table-properties");
            if (properties && text(attributeByName(*properties, "table:display")) == "false") {
                styles.hiddenTables.push_back(name);
            }
        } else if (family == "table-cell") {
            // Padding is found in two steps: from cell style to number style here, from cell to
            // cell style in readCell. numberStyles must therefore be complete before this loop
            // starts.
            const std::optional<std::size_t> padding =
                paddingNamed(numberStyles, text(attributeByName(style, "style:data-style-name")));
            if (padding) styles.zeroPadding.emplace_back(name, *padding);
        }
    }
    return styles;
}

const XmlNode& spreadsheetOf(const XmlNode& root) {
    const XmlNode* body = childByName(root, "office:body");
    const XmlNode* spreadsheet = body ? childByName(*body, "office:spreadsheet") : nullptr;
    if (spreadsheet == nullptr) {
        throw WorkbookRefusal{WorkbookProblem::NotAWorkbook, std::string(contentPart)};
    }
    return *spreadsheet;
}

// An absent attribute means once. A written count must be all digits and at least 1: "3" gives 3,
// while "0", "3x" or a number too large is refused. Row and column only give the refusal its
// place.
std::size_t repeatsOf(const XmlNode& node, std::string_view attribute, std::size_t row,
                      std::size_t column) {
    const std::optional<std::string_view> written = attributeByName(node, attribute);
    if (!written) return 1;
    std::size_t count = 0;
    const auto [end, error] =
        std::from_chars(written->data(), written->data() + written->size(), count);
    if (error != std::errc() || end != written->data() + written->size() || count == 0) {
        throw WorkbookRefusal{WorkbookProblem::BadCellReference, {}, {}, row, column};
    }
    return count;
}

// A paragraph's text: spaces, tabs and line breaks written as elements,
// spans and links read through, notes left out.
void appendParagraph(const XmlNode& node, std::string& out) {
    for (const XmlNode* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_data || child->type() == rapidxml::node_cdata) {
            out += valueOf(*child);
            continue;
        }
        if (child->type() != rapidxml::node_element) continue;
        const std::string_view name = nameOf(*child);
        if (name == "text:s") {
            const std::string count = text(attributeByName(*child, "text:c"));
            std::size_t spaces = 1;
            if (!count.empty()) {
                // A count that does not parse leaves spaces at 1, since from_chars writes its
                // result only on success. A count of 5000 is cut to 1024 below.
                std::from_chars(count.data(), count.data() + count.size(), spaces);
            }
            out.append(std::min(spaces, longestSpaceRun), ' ');
        } else if (name == "text:tab") {
            out += '\t';
        } else if (name == "text:line-break") {
            out += '\n';
        } else if (name != "office:annotation" && name != "text:note") {
            appendParagraph(*child, out);
        }
    }
}

std::string cellText(const XmlNode& cell) {
    std::string out;
    // A flag rather than a test for empty text: an empty paragraph followed by "b" must still give
    // a line break before the "b".
    bool first = true;
    for (const XmlNode& child : XmlChildren(cell)) {
        if (nameOf(child) != "text:p") continue;
        if (!first) out += '\n';
        appendParagraph(child, out);
        first = false;
    }
    return out;
}

struct CellSource {
    const OdsStyles& styles;
    std::size_t row;
    std::size_t column;
};

// The cell, or nothing for a cell that holds nothing; its text kept in the sheet.
std::optional<WorkbookCell> readCell(const XmlNode& node, const CellSource& source,
                                     SheetBuilder& builder) {
    WorkbookCell cell;
    cell.column = source.column;
    const std::string type = text(attributeByName(node, "office:value-type"));
    const auto bad = [&] {
        throw WorkbookRefusal{WorkbookProblem::BadCellValue, {}, {}, source.row, source.column};
    };
    // Tested before office:value-type, so an error cell keeps its shown text and is not read as
    // whatever type that attribute names.
    if (text(attributeByName(node, "calcext:value-type")) == "error") {
        cell.kind = CellKind::Error;
        cell.text = builder.keep(cellText(node));
    } else if (type == "float" || type == "percentage" || type == "currency") {
        const std::optional<double> number =
            storedNumber(text(attributeByName(node, "office:value")));
        // bad always throws, so the number is there when it is read below.
        if (!number) bad();
        cell.kind = CellKind::Number;
        cell.number = *number;
        cell.zeroPadding =
            paddingNamed(source.styles.zeroPadding, text(attributeByName(node, "table:style-name")))
                .value_or(0);
    } else if (type == "date" || type == "time") {
        cell.kind = CellKind::Date;
        cell.text = builder.keep(text(
            attributeByName(node, type == "date" ? "office:date-value" : "office:time-value")));
    } else if (type == "boolean") {
        const std::string value = text(attributeByName(node, "office:boolean-value"));
        if (value != "true" && value != "false") bad();
        cell.kind = CellKind::Boolean;
        cell.number = value == "true";
    } else if (type.empty() && attributeByName(node, "table:formula")) {
        cell.kind = CellKind::FormulaWithoutValue;
    } else if (type == "string" || type.empty()) {
        // The attribute, when present, goes before the paragraphs. A text that fails holdsText
        // gives no cell, and readRow then only moves past it.
        const std::optional<std::string_view> value = attributeByName(node, "office:string-value");
        std::string text = value ? std::string(*value) : cellText(node);
        if (!holdsText(text)) return std::nullopt;
        cell.text = builder.keep(std::move(text));
    } else {
        bad();
    }
    return cell;
}

void readRow(const XmlNode& row, std::size_t number, const OdsStyles& styles,
             std::vector<WorkbookCell>& cells, SheetBuilder& builder) {
    std::size_t column = 0;
    for (const XmlNode& node : XmlChildren(row)) {
        const std::string_view name = nameOf(node);
        // Covered cells take up columns like any other; leaving them out would shift the cells
        // after them to the left.
        if (name != "table:table-cell" && name != "table:covered-table-cell") continue;
        const std::size_t repeats =
            repeatsOf(node, "table:number-columns-repeated", number, column);
        if (std::optional<WorkbookCell> cell = readCell(node, {styles, number, column}, builder)) {
            // Only cells that hold something are repeated; a run of empty
            // ones, however long, only moves the column on.
            for (std::size_t i = 0; i < repeats; ++i) {
                // Checked before each copy, so a filled cell repeated a billion times is refused
                // at column 16384 instead of filling memory. The copies share one kept text, since
                // a cell's text is a view.
                requireInsideSheet(number, column + i);
                cell->column = column + i;
                cells.push_back(*cell);
                if (cells.size() * WorkbookLimits::cellBytes > WorkbookLimits::sheetBytes) {
                    throw WorkbookRefusal{WorkbookProblem::SheetTooLarge, {}, {}, number, column};
                }
            }
        }
        // A filled cell at column 2 repeated 3 times takes columns 2 to 4 and moves on to 5. The
        // cap keeps the sum from overflowing and loses nothing: a run of 16384 already puts the
        // next filled cell outside the sheet.
        column += std::min(repeats, WorkbookLimits::columns);
    }
}

// nextRow is shared by reference through the recursion, so a group continues the numbering of the
// rows before it and hands it on to those after it.
void readRows(const XmlNode& parent, const OdsStyles& styles, std::size_t& nextRow,
              SheetBuilder& builder) {
    for (const XmlNode& node : XmlChildren(parent)) {
        const std::string_view name = nameOf(node);
        if (name == "table:table-row-group" || name == "table:table-header-rows" ||
            name == "table:table-rows") {
            readRows(node, styles, nextRow, builder);
            continue;
        }
        if (name != "table:table-row") continue;
        const std::size_t repeats = repeatsOf(node, "table:number-rows-repeated", nextRow, 0);
        std::vector<WorkbookCell> cells;
        readRow(node, nextRow, styles, cells, builder);
        // The row is parsed once and its cells are added under each number. An empty row is never
        // added, so a million blank rows cost nothing; too many filled ones end when add refuses
        // the row or the sheet's size.
        for (std::size_t i = 0; !cells.empty() && i < repeats; ++i) {
            for (const WorkbookCell& cell : cells) builder.add(nextRow + i, cell);
        }
        // Capped like the columns: a run of 1048576 rows leaves no place on the sheet for a filled
        // row after it.
        nextRow += std::min(repeats, WorkbookLimits::rows);
    }
}

template <typename Visit>
void forEachTable(const XmlNode& spreadsheet, Visit visit) {
    for (const XmlNode& table : XmlChildren(spreadsheet)) {
        if (nameOf(table) == "table:table") visit(table);
    }
}

}  // namespace

void openOds(Workbook& book) {
    // styles.xml may be missing; content.xml may not, as readPart then refuses the book.
    if (findEntry(book.archive, stylesPart)) {
        const XmlPart styles(readPart(book, stylesPart), std::string(stylesPart));
        collectPaddedNumberStyles(childByName(styles.root(), "office:styles"),
                                  book.paddedNumberStyles);
        collectPaddedNumberStyles(childByName(styles.root(), "office:automatic-styles"),
                                  book.paddedNumberStyles);
    }
    // Kept inflated, so readOdsSheet can parse it for each sheet without spending the budget
    // again.
    book.content = readPart(book, contentPart);
    const XmlPart xml(book.content, std::string(contentPart));
    const OdsStyles styles = readStyles(book, xml.root());
    forEachTable(spreadsheetOf(xml.root()), [&](const XmlNode& table) {
        const std::string style = text(attributeByName(table, "table:style-name"));
        const bool hidden = std::find(styles.hiddenTables.begin(), styles.hiddenTables.end(),
                                      style) != styles.hiddenTables.end();
        // Hidden sheets are listed too: an index into sheets must equal the table's position, by
        // which readOdsSheet finds it.
        book.sheets.push_back({text(attributeByName(table, "table:name")), hidden, {}});
    });
}

Sheet readOdsSheet(Workbook& book, std::size_t index) {
    const XmlPart xml(book.content, std::string(contentPart));
    const OdsStyles styles = readStyles(book, xml.root());
    SheetBuilder builder(book.sheets.at(index).name);
    std::size_t position = 0;
    forEachTable(spreadsheetOf(xml.root()), [&](const XmlNode& table) {
        // The visitor cannot stop the walk, so other tables are passed over here; the increment
        // has to happen for each of them.
        if (position++ != index) return;
        std::size_t nextRow = 1;
        readRows(table, styles, nextRow, builder);
    });
    return builder.finish();
}
