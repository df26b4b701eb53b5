/*
 * Reads Office Open XML workbooks by following relationships from part to part. openXlsx goes from
 * the package to the workbook part, lists the worksheets and loads the shared strings and cell
 * formats into the book. readXlsxSheet later parses one worksheet and turns its cell elements into
 * a CellXml, a place and at last a WorkbookCell for the SheetBuilder. Cells refer to strings and
 * formats by index, so openXlsx must have filled both lists, and their order must stay that of the
 * XML. Shared texts live in the book, other texts in the sheet.
 */
#include "workbook/xlsx_reader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "workbook/sheet_builder.h"
#include "workbook/stored_number.h"
#include "workbook/workbook_part.h"
#include "workbook/xlsx_text.h"
#include "workbook/xml_part.h"

using namespace std::string_view_literals;

namespace {

// The id is what a sheet element of the workbook part refers to; the type is a URI of which only
// the last segment is compared.
struct Relationship {
    std::string id;
    std::string type;
    std::string target;  // the part it leads to, from the archive's root
};

// The slash stays on, so a file name can be appended: "xl/workbook.xml" gives "xl/", and a name
// without a slash gives an empty folder.
std::string_view folderOf(std::string_view part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
}

// A target relative to the part that names it, or from the root after a
// slash, with "." and ".." taken away; nothing leaves the archive's root.
std::string resolveTarget(std::string_view source, std::string_view target) {
    std::string path = target.starts_with('/')
                           ? std::string(target.substr(1))
                           : std::string(folderOf(source)) + std::string(target);
    // The segments view path, which must not change until they are joined again. From
    // "xl/workbook.xml", the target "../docs/a.xml" first gives xl, drops it at ".." and ends as
    // "docs/a.xml"; one more ".." finds nothing left to drop and is refused.
    std::vector<std::string_view> segments;
    const std::string_view whole = path;
    // For a path that is empty or ends in a slash, start reaches the length once and gives an
    // empty segment, which is passed over; the step past it ends the loop.
    for (std::size_t start = 0; start <= whole.size();) {
        const std::size_t end = std::min(whole.find('/', start), whole.size());
        const std::string_view segment = whole.substr(start, end - start);
        if (segment == "..") {
            if (segments.empty()) throw WorkbookRefusal{WorkbookProblem::MissingPart, path};
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string resolved;
    for (const std::string_view segment : segments) {
        if (!resolved.empty()) resolved += '/';
        resolved += segment;
    }
    return resolved;
}

bool hasType(const Relationship& relationship, std::string_view kind) {
    // The slash in front makes the whole last segment count: a type ending in "/myworksheet" is no
    // "worksheet".
    return relationship.type.ends_with("/" + std::string(kind));
}

// The relationships of a part, from its .rels part; none when it has none.
std::vector<Relationship> relationshipsOf(Workbook& book, std::string_view part) {
    // "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels"; the empty name,
    // which stands for the package, gives "_rels/.rels".
    const std::string name = std::string(folderOf(part)) + "_rels/" +
                             std::string(part.substr(folderOf(part).size())) + ".rels";
    if (findEntry(book.archive, name) == nullptr) return {};
    const XmlPart xml(readPart(book, name), name);
    std::vector<Relationship> relationships;
    for (const XmlNode& node : XmlChildren(xml.root())) {
        if (!isElement(node, "Relationship")) continue;
        // Passed over before resolving, since an external target is an address outside the archive
        // and not a part name.
        if (attributeByLocalName(node, "TargetMode").value_or("") == "External") continue;
        relationships.push_back(
            {std::string(attributeByLocalName(node, "Id").value_or("")),
             std::string(attributeByLocalName(node, "Type").value_or("")),
             resolveTarget(part, attributeByLocalName(node, "Target").value_or(""))});
    }
    return relationships;
}

// The first of its kind wins. The pointer leads into the vector, so the caller has to keep that
// alive and unchanged.
const Relationship* findRelationship(const std::vector<Relationship>& relationships,
                                     std::string_view kind) {
    for (const Relationship& relationship : relationships) {
        if (hasType(relationship, kind)) return &relationship;
    }
    return nullptr;
}

// Digits only, as many as an unsigned holds; read here rather than by
// from_chars, which costs several times as much for the short numbers of a
// sheet's references and indexes.
std::optional<unsigned> unsignedOf(std::optional<std::string_view> text) {
    if (!text || text->empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : *text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
        // Tested after every digit, so value cannot wrap in its 64 bits. With a 32-bit unsigned,
        // 4294967295 passes and 4294967296 gives nothing.
        if (value > std::numeric_limits<unsigned>::max()) return std::nullopt;
    }
    return static_cast<unsigned>(value);
}

// Into one buffer, not a string each: a book has thousands of them.
void readSharedStrings(Workbook& book, const std::string& part) {
    std::string bytes = readPart(book, part);
    // The texts are never longer than the XML they come from.
    book.sharedText.reserve(bytes.size());
    const XmlPart xml(std::move(bytes), part);
    // Offsets rather than views, while the buffer is still being filled. Items "ab", "" and "cde"
    // give (0, 2), (2, 0) and (2, 3); the empty one keeps its place because cells count the items
    // by index.
    std::vector<std::pair<std::size_t, std::size_t>> places;  // in sharedText
    std::string text;  // one item's, which keeps its room for the next
    for (const XmlNode& item : XmlChildren(xml.root())) {
        if (!isElement(item, "si"sv)) continue;
        text.clear();
        appendItemText(text, item);
        text = decodeEscapes(std::move(text));
        places.emplace_back(book.sharedText.size(), text.size());
        book.sharedText.insert(book.sharedText.end(), text.begin(), text.end());
    }
    // The buffer is whole now; a Workbook that moves keeps it where it is.
    book.sharedStrings.reserve(places.size());
    for (const auto& [at, size] : places) {
        book.sharedStrings.emplace_back(book.sharedText.data() + at, size);
    }
}

std::vector<NumberFormat> readCellFormats(Workbook& book, const std::string& part) {
    const XmlPart xml(readPart(book, part), part);
    // The formats the book writes out, by number, collected first because the cell styles below
    // refer to them.
    std::vector<std::pair<unsigned, NumberFormat>> written;
    if (const XmlNode* formats = childNamed(xml.root(), "numFmts")) {
        for (const XmlNode& format : XmlChildren(*formats)) {
            const std::optional<unsigned> id = unsignedOf(attributeByLocalName(format, "numFmtId"));
            if (localNameOf(format) != "numFmt" || !id) continue;
            written.emplace_back(
                *id, numberFormatOfCode(attributeByLocalName(format, "formatCode").value_or("")));
        }
    }
    std::vector<NumberFormat> cellFormats;
    if (const XmlNode* styles = childNamed(xml.root(), "cellXfs")) {
        for (const XmlNode& style : XmlChildren(*styles)) {
            if (!isElement(style, "xf")) continue;
            const unsigned id = unsignedOf(attributeByLocalName(style, "numFmtId")).value_or(0);
            // The built-in meaning is the starting point, and a format written under the same
            // number replaces it; of several, the last one stands. A missing or unreadable number
            // is taken as 0.
            NumberFormat format = builtInNumberFormat(id);
            for (const auto& [writtenId, writtenFormat] : written) {
                if (writtenId == id) format = writtenFormat;
            }
            // Each xf adds exactly one format, even a plain one, because a cell's s attribute is
            // the position of its xf in this list.
            cellFormats.push_back(format);
        }
    }
    return cellFormats;
}

struct CellPlace {
    std::size_t row;
    std::size_t column;
};

// "B7": letters for the column, digits for the row.
std::optional<CellPlace> placeOfReference(std::string_view reference) {
    std::size_t column = 0;
    std::size_t at = 0;
    for (; at < reference.size() && reference[at] >= 'A' && reference[at] <= 'Z'; ++at) {
        // Base 26 with digits from 1 to 26: "AA" gives 1 * 26 + 1 = 27, which is index 26. The
        // test below lets "XFD", 16384, pass and refuses "XFE"; it also stops a long run of
        // letters before the number can overflow.
        column = column * 26 + static_cast<std::size_t>(reference[at] - 'A' + 1);
        if (column > WorkbookLimits::columns) return std::nullopt;
    }
    const std::optional<unsigned> row = unsignedOf(reference.substr(at));
    // At least one letter is needed, which also keeps column - 1 from going below zero. "7", "B"
    // and "B7x" give nothing; "B7" gives row 7 and column 1.
    if (at == 0 || !row) return std::nullopt;
    return CellPlace{*row, column - 1};
}

[[noreturn]] void refuseCell(WorkbookProblem problem, std::size_t row, std::size_t column) {
    throw WorkbookRefusal{problem, {}, {}, row, column};
}

// What a cell's t attribute says it stores; a number without one.
enum class StoredType {
    Number,
    SharedString,
    FormulaString,
    InlineString,
    Boolean,
    Error,
    Date,
    // A type not known here, refused once the cell has a value.
    Other
};

// By the first letter: one compare for the types of most cells.
StoredType storedTypeOf(std::optional<std::string_view> type) {
    if (!type) return StoredType::Number;
    const std::string_view name = *type;
    if (name.size() == 1) {
        switch (name[0]) {
            case 's':
                return StoredType::SharedString;
            case 'n':
                return StoredType::Number;
            case 'b':
                return StoredType::Boolean;
            case 'e':
                return StoredType::Error;
            case 'd':
                return StoredType::Date;
            default:
                return StoredType::Other;
        }
    }
    if (name == "str"sv) return StoredType::FormulaString;
    if (name == "inlineStr"sv) return StoredType::InlineString;
    return StoredType::Other;
}

// What a cell element holds: the first attribute and child element of each
// name, found in one pass over each, as a sheet has many cells.
struct CellXml {
    std::optional<std::string_view> reference;  // r
    std::optional<std::string_view> type;       // t
    std::optional<std::string_view> style;      // s
    const XmlNode* value = nullptr;             // v
    const XmlNode* formula = nullptr;           // f
    const XmlNode* inlineString = nullptr;      // is
};

CellXml cellXmlOf(const XmlNode& node) {
    // Its views and pointers lead into the parsed part, so a CellXml is good only while that
    // part's XmlPart lives.
    CellXml xml;
    for (const XmlAttribute* attribute = node.first_attribute(); attribute;
         attribute = attribute->next_attribute()) {
        const std::optional<std::string_view> name = localNameOf(*attribute);
        if (!name || name->size() != 1) continue;
        std::optional<std::string_view>* slot = (*name)[0] == 'r'   ? &xml.reference
                                                : (*name)[0] == 't' ? &xml.type
                                                : (*name)[0] == 's' ? &xml.style
                                                                    : nullptr;
        if (slot && !*slot) *slot = valueOf(*attribute);
    }
    for (const XmlNode& child : XmlChildren(node)) {
        if (child.type() != rapidxml::node_element) continue;
        const std::string_view name = localNameOf(child);
        const XmlNode** slot = name == "v"sv    ? &xml.value
                               : name == "f"sv  ? &xml.formula
                               : name == "is"sv ? &xml.inlineString
                                                : nullptr;
        if (slot && !*slot) *slot = &child;
    }
    return xml;
}

// The cell as stored, or nothing for a cell that holds nothing; a text that
// is no shared string is kept in the sheet.
std::optional<WorkbookCell> readCell(const Workbook& book, const CellXml& xml, CellPlace place,
                                     SheetBuilder& builder) {
    WorkbookCell cell;
    cell.column = place.column;
    const StoredType type = storedTypeOf(xml.type);
    const XmlNode* value = xml.value;
    const bool formula = xml.formula != nullptr;
    // A stored value is one run of character data, which the parser gives as
    // the element's value.
    const std::string_view stored = value ? valueOf(*value) : std::string_view();
    const auto bad = [&] { refuseCell(WorkbookProblem::BadCellValue, place.row, place.column); };
    // An inline string has its text in <is>, so it is handled before <v> is asked for. The kind
    // stays at its default, Text.
    if (type == StoredType::InlineString) {
        const XmlNode* item = xml.inlineString;
        std::string text = item ? stringItemText(*item) : std::string();
        if (!holdsText(text)) return std::nullopt;
        cell.text = builder.keep(std::move(text));
        return cell;
    }
    // A formula whose value was not saved leaves <v> out or empty.
    const auto withoutValue = [&]() -> std::optional<WorkbookCell> {
        if (!formula) return std::nullopt;
        cell.kind = CellKind::FormulaWithoutValue;
        return cell;
    };
    // Three types go on even when stored is empty: a formula string reads its text from the whole
    // element below, an error still gives an Error cell, and a shared string without an index is
    // refused. For the others an empty <v> counts as a missing one.
    if (!value || (stored.empty() && type != StoredType::FormulaString &&
                   type != StoredType::SharedString && type != StoredType::Error)) {
        return withoutValue();
    }
    if (type == StoredType::SharedString) {
        const std::optional<unsigned> index = unsignedOf(stored);
        // With three shared strings, 2 is the last index taken. bad throws, so the lookup after it
        // stays within the list.
        if (!index || *index >= book.sharedStrings.size()) bad();
        // A view of the book's buffer, so nothing is kept in the sheet. This is the one branch
        // that goes on to the holdsText test at the end.
        cell.text = book.sharedStrings[*index];
    } else if (type == StoredType::FormulaString) {
        std::string text;
        appendElementText(text, *value);
        text = decodeEscapes(std::move(text));
        if (!holdsText(text)) return std::nullopt;
        cell.text = builder.keep(std::move(text));
        return cell;
    } else if (type == StoredType::Boolean) {
        if (stored != "0"sv && stored != "1"sv) bad();
        cell.kind = CellKind::Boolean;
        cell.number = stored == "1"sv;
        return cell;
    } else if (type == StoredType::Error) {
        cell.kind = CellKind::Error;
        // stored views the XML, which is gone once readXlsxSheet returns, so the text has to be
        // kept.
        cell.text = builder.keep(std::string(stored));
        return cell;
    } else if (type == StoredType::Date) {
        cell.kind = CellKind::Date;
        cell.text = builder.keep(std::string(stored));
        return cell;
    } else if (type == StoredType::Number) {
        const std::optional<double> number = storedNumber(stored);
        if (!number) bad();
        // No style means style 0, which is accepted even when the book has no formats and then
        // gives a plain number. With two formats, style 1 is the last one and style 2 is refused.
        const std::size_t style = unsignedOf(xml.style).value_or(0);
        if (style >= book.cellFormats.size() && style != 0) bad();
        const NumberFormat format =
            style < book.cellFormats.size() ? book.cellFormats[style] : NumberFormat{};
        // A date here is a number whose format shows it as one: the value goes into number and
        // text stays empty, the reverse of a cell stored with type d above.
        cell.kind = format.isDate ? CellKind::Date : CellKind::Number;
        cell.number = *number;
        cell.zeroPadding = format.zeroPadding;
        return cell;
    } else {
        bad();
    }
    if (!holdsText(cell.text)) return std::nullopt;
    return cell;
}

}  // namespace

void openXlsx(Workbook& book) {
    const std::vector<Relationship> package = relationshipsOf(book, "");
    const Relationship* document = findRelationship(package, "officeDocument");
    if (document == nullptr) throw WorkbookRefusal{WorkbookProblem::NotAWorkbook};
    const std::string workbookPart = document->target;
    const std::vector<Relationship> parts = relationshipsOf(book, workbookPart);
    const XmlPart xml(readPart(book, workbookPart), workbookPart);
    // Packages of other Office kinds have an officeDocument relationship too, but their root
    // element differs, such as "document" in a text document.
    if (localNameOf(xml.root()) != "workbook") {
        throw WorkbookRefusal{WorkbookProblem::NotAWorkbook, workbookPart};
    }
    if (const XmlNode* sheets = childNamed(xml.root(), "sheets")) {
        for (const XmlNode& sheet : XmlChildren(*sheets)) {
            if (!isElement(sheet, "sheet")) continue;
            // This is the relationship id, not sheetId. A sheet whose id finds no worksheet is
            // left out, so an index into book.sheets may differ from the sheet's position in the
            // workbook.
            const std::string_view id = attributeByLocalName(sheet, "id").value_or("");
            for (const Relationship& part : parts) {
                // Chart and dialog sheets hold no cells.
                if (part.id != id || !hasType(part, "worksheet")) continue;
                const std::string_view state = attributeByLocalName(sheet, "state").value_or("");
                book.sheets.push_back(
                    {std::string(attributeByLocalName(sheet, "name").value_or("")),
                     state == "hidden" || state == "veryHidden", part.target});
            }
        }
    }
    // Both relationships may be missing. Without shared strings, a cell that refers to one is
    // refused; without styles, only style 0 is accepted.
    if (const Relationship* strings = findRelationship(parts, "sharedStrings")) {
        readSharedStrings(book, strings->target);
    }
    if (const Relationship* styles = findRelationship(parts, "styles")) {
        book.cellFormats = readCellFormats(book, styles->target);
    }
}

Sheet readXlsxSheet(Workbook& book, std::size_t index) {
    const SheetEntry& entry = book.sheets.at(index);
    // Inflated again on each call and so paid for from the budget each time, unlike the content an
    // OpenDocument book keeps.
    const XmlPart xml(readPart(book, entry.part), entry.part);
    SheetBuilder builder(entry.name);
    const XmlNode* data = childNamed(xml.root(), "sheetData"sv);
    if (data == nullptr) return builder.finish();
    std::size_t rowNumber = 0;
    for (const XmlNode& row : XmlChildren(*data)) {
        if (!isElement(row, "row"sv)) continue;
        const std::optional<std::string_view> r = attributeByLocalName(row, "r"sv);
        // A row without r follows the one before: after row 5 it is row 6. Numbers must rise, so a
        // second row 5 is refused, with 6 reported as the first number that could have come.
        const std::optional<unsigned> number = r ? unsignedOf(r) : rowNumber + 1;
        if (!number || *number <= rowNumber) {
            refuseCell(WorkbookProblem::BadCellReference, rowNumber + 1, 0);
        }
        rowNumber = *number;
        std::size_t nextColumn = 0;
        for (const XmlNode& node : XmlChildren(row)) {
            if (!isElement(node, "c"sv)) continue;
            const CellXml cellXml = cellXmlOf(node);
            // The place of a cell that names none: after C5, whose column is 2, it is column 3.
            CellPlace place{rowNumber, nextColumn};
            if (cellXml.reference) {
                const std::optional<CellPlace> named = placeOfReference(*cellXml.reference);
                if (!named) refuseCell(WorkbookProblem::BadCellReference, rowNumber, nextColumn);
                // A reference has to agree with its row and lie further right: in row 5, "C6" is
                // refused, and so is "B5" after "C5".
                if (named->row != rowNumber || named->column < nextColumn) {
                    refuseCell(WorkbookProblem::BadCellReference, rowNumber, named->column);
                }
                place = *named;
            }
            // Tested before readCell, so a cell outside the sheet is refused even when it holds
            // nothing and would not reach add.
            requireInsideSheet(place.row, place.column);
            // Moves on past empty cells too, as the order rule and the cells without a reference
            // depend on it.
            nextColumn = place.column + 1;
            if (std::optional<WorkbookCell> cell = readCell(book, cellXml, place, builder)) {
                builder.add(place.row, std::move(*cell));
            }
        }
    }
    return builder.finish();
}
