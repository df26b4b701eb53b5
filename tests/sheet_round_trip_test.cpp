// Random documents written as a spreadsheet writes its CSV and text files —
// any separator and encoding, titles in any language and column order,
// numbers plain or grouped with spaces and with ",00" or ".00", cells quoted
// or not — come back from the import as the same document.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "codec/text_encoding.h"
#include "codec/windows_1251.h"
#include "document/spreadsheet_import.h"
#include "document/user_message.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace {

// Utf16Le is written without a byte-order mark, so the import has to recognise it from the bytes
// alone. Windows1251 limits what a sheet may contain, because it lacks most of the letters
// specific to Kazakh and the tenge sign.
enum class SheetEncoding { Utf8, Utf8Bom, Utf16LeBom, Utf16BeBom, Utf16Le, Windows1251 };

constexpr Language languages[] = {Language::Russian, Language::Kazakh, Language::English};

// What one file's writer chose, once for the whole file.
struct SheetStyle {
    char separator;
    SheetEncoding encoding;
    std::string decimals;  // "", ",00" or ".00" after every number
    std::string lineEnd;
    // Asked before Kazakh words, titles or labels are chosen, so that encoded() is not handed a
    // letter the code page lacks.
    bool kazakhLetters() const { return encoding != SheetEncoding::Windows1251; }
};

// Makes the random choices for styles and cells. It keeps a reference to the caller's generator,
// which must outlive it, and each call moves that generator on, so adding or reordering calls
// changes the sheet a seed gives.
class SheetWriter {
  public:
    explicit SheetWriter(std::mt19937& random) : random_(random) {}

    std::size_t below(std::size_t n) {
        // The upper bound is inclusive, hence n - 1. n must be at least 1, because zero would wrap
        // to the largest size_t.
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    // The draw is 0 to 99, so chance(25) holds for the 25 values 0 to 24, chance(0) never and
    // chance(100) always.
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        // Returns a reference into the caller's array, so a caller that keeps the reference needs
        // an array that lives on, such as a static one.
        return items[below(N)];
    }

    SheetStyle style() {
        static constexpr char separators[] = {';', ',', '\t'};
        static constexpr SheetEncoding encodings[] = {
            SheetEncoding::Utf8,       SheetEncoding::Utf8Bom, SheetEncoding::Utf16LeBom,
            SheetEncoding::Utf16BeBom, SheetEncoding::Utf16Le, SheetEncoding::Windows1251};
        static const std::string decimals[] = {"", ",00", ".00"};
        static const std::string lineEnds[] = {"\r\n", "\n"};
        // A braced list is evaluated from left to right, so the four draws keep a fixed order.
        // Combinations such as a comma separator with ",00" are wanted: quoted() then puts the
        // number in quotes.
        return {pick(separators), pick(encodings), pick(decimals), pick(lineEnds)};
    }

    // A word as people write them: a capital, then small letters.
    std::string word(const SheetStyle& style) {
        static const std::u16string latin = u"abcdefghijklmnopqrstuvwxyz";
        static const std::u16string russian = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
        static const std::u16string kazakh = u"аәбвгғдеёжзийкқлмнңоөпрстуұүфхһцчшщъыіьэюя";
        // Where Kazakh is allowed, each alphabet gets a third of the words: one draw in three is
        // Latin, and the rest is split in half. In Windows-1251 the other two thirds are Russian.
        const std::u16string& letters =
            below(3) == 0 ? latin : (style.kazakhLetters() && chance(50) ? kazakh : russian);
        std::u16string shown;
        // Gives 2 to 8 letters. Each letter is a single UTF-16 unit, so they can be picked by
        // index.
        for (std::size_t i = 0, length = 2 + below(7); i < length; ++i) {
            char16_t letter = letters[below(letters.size())];
            if (i == 0) letter = upper(letter);
            shown.push_back(letter);
        }
        return utf16ToUtf8(shown);
    }

    // A product or task name: words with the punctuation names hold.
    Cell name(const SheetStyle& style) {
        // The space is listed twice to be drawn twice as often as each other join. The joins with
        // a semicolon or comma put a possible separator inside the cell.
        static const std::string joins[] = {" ", " ", "; ", ", ", " - ", " = ", "/"};
        Cell name = word(style);
        for (std::size_t i = 0, more = below(3); i < more; ++i) name += pick(joins) + word(style);
        // These quotes belong to the name itself, so they must survive the doubling in quoted()
        // and come back from the import.
        if (chance(15)) name = "\"" + name + "\"";
        // Spreadsheets read a leading equals sign as the start of a formula; here it must come
        // back as plain text.
        if (chance(10)) name = "=" + name;
        if (chance(10)) name += " " + std::to_string(below(1000));
        return name;
    }

    std::string number(std::int64_t value, const SheetStyle& style) {
        static const std::string groupMarks[] = {" ", "\u00A0", "\u202F"};
        std::string digits = std::to_string(value);
        if (chance(50)) {
            // The third mark, the narrow no-break space, has no byte in Windows-1251, so the draw
            // is limited to the first two.
            const std::string& mark = style.encoding == SheetEncoding::Windows1251
                                          ? groupMarks[below(2)]
                                          : pick(groupMarks);
            // Works from the right, so a mark already inserted does not shift the positions still
            // to come, however many bytes it has. For 1234567, at is 7 and a mark goes in at 4,
            // then at is 4 and one goes in at 1, giving 1 234 567.
            for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, mark);
        }
        // The decimals are zeros, so the value stays the whole number that the expected document
        // holds.
        return digits + style.decimals;
    }

    // Each end of the range gets a quarter of the draws, because limits are where an import is
    // most likely to fail. Another quarter lies close to the minimum and the last is spread over
    // the whole range.
    std::int64_t within(Range range) {
        switch (below(4)) {
            case 0:
                return range.min;
            case 1:
                return range.max;
            case 2:
                // The cap keeps narrow ranges valid: with a range of 0 to 50, a draw of 70 gives
                // 50.
                return std::min<std::int64_t>(range.max,
                                              range.min + static_cast<std::int64_t>(below(100)));
            default:
                return std::uniform_int_distribution<std::int64_t>(range.min, range.max)(random_);
        }
    }

    // The cell as the file holds it: quoted where it must be, and now and
    // then where it need not.
    std::string quoted(const std::string& cell, const SheetStyle& style) {
        // A quote or the file's own separator would break the cell apart. The other separators are
        // harmless in this file and may stay bare.
        const bool needed =
            cell.find_first_of(std::string("\"") + style.separator) != std::string::npos;
        if (!needed && !chance(20)) return cell;
        std::string text = "\"";
        for (const char byte : cell) {
            // A quote inside a quoted cell is written twice, so a name that is itself in quotes
            // starts and ends with three. Comparing bytes works because no byte of a multi-byte
            // UTF-8 character equals an ASCII quote.
            if (byte == '"') text.push_back('"');
            text.push_back(byte);
        }
        return text + "\"";
    }

  private:
    // Accepts only letters from the alphabets in word(). Latin and the Russian letters from а to я
    // lie 32 below their small forms, ё stands outside that run, and the Kazakh letters are
    // matched by position, so both strings must keep the same order. A letter found in none of
    // these would give npos, which is no valid index.
    static char16_t upper(char16_t letter) {
        if (letter >= u'a' && letter <= u'z') return letter - 32;
        if (letter >= u'а' && letter <= u'я') return letter - 32;
        if (letter == u'ё') return u'Ё';
        static const std::u16string small = u"әғқңөұүһі", capital = u"ӘҒҚҢӨҰҮҺІ";
        return capital[small.find(letter)];
    }

    std::mt19937& random_;
};

// A table's rows and the lines of its sheet, written in the style.
struct WrittenTable {
    // The plain values that the import must return, in the order of the schema's columns. The
    // lines hold the same rows as shown in the file, and may start with a caption and a line of
    // titles that have no row here.
    Table rows;
    std::vector<std::string> lines;
};

// Builds a random table twice over: the cells as the document stores them, and the lines as a
// spreadsheet might show them. It keeps references to the writer, style and rules, which must
// outlive it. The table number picks both the input rules and the titles.
class TableWriter {
  public:
    TableWriter(SheetWriter& writer, const SheetStyle& style, const ToolRules& rules, int table)
        : writer_(writer), style_(style), rules_(rules), table_(table) {}

    // A table with an InvoiceId column needs at least one id here, since one is drawn for each
    // row; other tables may pass an empty list.
    WrittenTable write(const std::vector<Cell>& invoiceIds) {
        const InputTableRules& table = rules_.tables.at(static_cast<std::size_t>(table_));
        const std::size_t width = table.width();
        std::vector<std::size_t> order(width);
        // order[i] is the schema column shown at position i, at first the schema's own order.
        std::iota(order.begin(), order.end(), 0);
        WrittenTable written;
        // A caption of one cell, a word and 2024, which the import has to pass over.
        if (writer_.chance(25)) written.lines.push_back(join({writer_.word(style_) + " 2024"}));
        if (writer_.chance(75)) {
            // Columns are moved only when titles are written, because without titles nothing in
            // the sheet tells which column is which.
            if (writer_.chance(50)) std::shuffle(order.begin(), order.end(), random());
            written.lines.push_back(join(titles(order)));
        }
        std::vector<Cell> ids;
        // Writes 1 to 12 rows. There is always at least one, so the payments table has an invoice
        // to refer to.
        for (std::size_t r = 0, count = 1 + writer_.below(12); r < count; ++r) {
            Row row;
            std::vector<std::string> shown;
            for (std::size_t column = 0; column < width; ++column) {
                const ColumnSchema& schema = table.schema.columns[column];
                switch (schema.kind) {
                    case ColumnKind::Name:
                        row.push_back(writer_.name(style_));
                        shown.push_back(row.back());
                        break;
                    case ColumnKind::Id:
                        // The row number keeps the ids distinct, with or without the letter: K1 or
                        // K1A in the first row, K2 or K2A in the second.
                        row.push_back("K" + std::to_string(r + 1) +
                                      (writer_.chance(50) ? "A" : ""));
                        ids.push_back(row.back());
                        shown.push_back(row.back());
                        break;
                    case ColumnKind::InvoiceId:
                        // Several rows may draw the same invoice.
                        row.push_back(invoiceIds[writer_.below(invoiceIds.size())]);
                        shown.push_back(row.back());
                        break;
                    case ColumnKind::Number: {
                        const std::int64_t value = writer_.within(schema.range);
                        // The document gets bare digits and the sheet the styled form: 1200 may be
                        // shown as 1 200,00.
                        row.push_back(std::to_string(value));
                        shown.push_back(writer_.number(value, style_));
                        break;
                    }
                    case ColumnKind::Predecessors:
                        predecessors(ids, r, row, shown);
                        break;
                }
            }
            std::vector<std::string> arranged;
            // Uses the same order as titles(), so each cell stays under its own title. The stored
            // row keeps the schema's order.
            for (const std::size_t column : order) arranged.push_back(shown[column]);
            written.lines.push_back(join(arranged));
            written.rows.push_back(std::move(row));
        }
        return written;
    }

  private:
    std::mt19937& random() { return random_; }

    // Earlier tasks, apart by commas, semicolons or spaces; none as "-" or
    // an empty cell.
    void predecessors(const std::vector<Cell>& ids, std::size_t row, Row& cells,
                      std::vector<std::string>& shown) {
        static const std::string joins[] = {",", ", ", ";", " "};
        std::vector<Cell> chosen;
        // Looks at earlier rows only, so no task can precede itself or form a loop. The first row
        // has none to choose from and always gets the dash.
        for (std::size_t i = 0; i < row; ++i) {
            if (writer_.chance(25)) chosen.push_back(ids[i]);
        }
        if (chosen.empty()) {
            // The document stores a dash for no predecessors, even when the sheet shows an empty
            // cell.
            cells.push_back("-");
            shown.push_back(writer_.chance(50) ? "-" : "");
            return;
        }
        // One join serves the whole cell, while the stored form uses a bare comma. K1 and K3A are
        // stored as K1,K3A and may be shown as K1;K3A, which quoted() wraps if the semicolon is
        // also the separator.
        const std::string& join = writer_.pick(joins);
        Cell stored, written;
        for (const Cell& id : chosen) {
            stored += (stored.empty() ? "" : ",") + id;
            written += (written.empty() ? "" : join) + id;
        }
        cells.push_back(stored);
        shown.push_back(written);
    }

    // The tool's titles in one language, in the columns' order; with or
    // without their unit (", ₸"), always without it where the code page
    // has no such sign.
    std::vector<std::string> titles(const std::vector<std::size_t>& order) {
        // Kazakh titles are left out for Windows-1251, which could not hold their letters.
        const Language language =
            style_.kazakhLetters() ? writer_.pick(languages)
                                   : (writer_.chance(50) ? Language::Russian : Language::English);
        const std::vector<std::u16string>& titles =
            profileFor(rules_.tool, language).inputColumns.at(static_cast<std::size_t>(table_));
        const bool withUnits = style_.kazakhLetters() && writer_.chance(50);
        std::vector<std::string> cells;
        for (const std::size_t column : order) {
            std::u16string title = titles[column];
            // Cuts at the last comma, so an earlier comma in a title stays. A title without a
            // comma is left whole.
            if (const std::size_t comma = title.rfind(u','); !withUnits && comma != title.npos) {
                title.resize(comma);
            }
            cells.push_back(utf16ToUtf8(title));
        }
        return cells;
    }

    std::string join(const std::vector<std::string>& cells) {
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) line.push_back(style_.separator);
            // Cells are quoted one by one before the separators between them are added, so only a
            // separator inside a cell leads to quotes.
            line += writer_.quoted(cells[i], style_);
        }
        return line;
    }

    SheetWriter& writer_;
    const SheetStyle& style_;
    const ToolRules& rules_;
    int table_;
    std::mt19937 random_{0};
};

// The text's bytes in the file's encoding.
std::string encoded(const std::string& text, SheetEncoding encoding) {
    const std::u16string units = utf8ToUtf16(text);
    std::string bytes;
    // Splits each 16-bit unit into two bytes: U+0416 becomes 16 04 in little-endian order and 04
    // 16 in big-endian order.
    const auto putUnits = [&](bool littleEndian) {
        for (const char16_t unit : units) {
            const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
            bytes += littleEndian ? std::string{low, high} : std::string{high, low};
        }
    };
    switch (encoding) {
        case SheetEncoding::Utf8:
            return text;
        case SheetEncoding::Utf8Bom:
            return "\xEF\xBB\xBF" + text;
        case SheetEncoding::Utf16LeBom:
            bytes = "\xFF\xFE";
            putUnits(true);
            return bytes;
        case SheetEncoding::Utf16BeBom:
            bytes = "\xFE\xFF";
            putUnits(false);
            return bytes;
        case SheetEncoding::Utf16Le:
            putUnits(true);
            return bytes;
        case SheetEncoding::Windows1251:
            for (const char16_t unit : units) {
                // The lower half of Windows-1251 is ASCII, so these units become bytes unchanged.
                if (unit < 0x80) {
                    bytes.push_back(static_cast<char>(unit));
                    continue;
                }
                // The table starts at byte 0x80, so a letter's index plus 0x80 is its byte. А,
                // U+0410, is at index 0x40 and becomes 0xC0.
                const auto at =
                    std::find(windows1251UpperHalf.begin(), windows1251UpperHalf.end(), unit);
                // An ASSERT cannot be used in a function that returns a value. This check reports
                // a character that the writer should not have chosen for this encoding.
                EXPECT_NE(at, windows1251UpperHalf.end())
                    << "no Windows-1251 byte for U+" << std::hex << unsigned{unit};
                bytes.push_back(static_cast<char>(0x80 + (at - windows1251UpperHalf.begin())));
            }
            return bytes;
    }
    return text;
}

// A sheet's file: its lines in the style, then encoded.
std::string sheetBytes(const std::vector<std::string>& lines, const SheetStyle& style,
                       bool lastLineEnd) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        // Line ends always stand between lines; the one after the last line is optional, as it is
        // in real files.
        if (i + 1 < lines.size() || lastLineEnd) text += style.lineEnd;
    }
    // Encoding comes last, so the separators, quotes and line ends are converted along with the
    // cells.
    return encoded(text, style.encoding);
}

// Each seed from 0 up to this count makes one document, and the trace in each loop names the seed
// of a failure.
constexpr int documentsPerTool = 300;

// A refusal of the round trip, told with the sheet that caused it.
std::string told(const Refusal& refusal, ToolKind tool, const std::string& bytes) {
    return utf16ToUtf8(refusalText(refusal, tool, Language::English)) + "\nsheet bytes:\n" + bytes;
}

TEST(SheetRoundTrip, StockSheetsComeBackAsWritten) {
    const ToolRules& rules = rulesFor(ToolKind::Stock);
    for (int seed = 0; seed < documentsPerTool; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        SheetWriter writer(random);
        // Drawn before the table, because the cells depend on the encoding and separator.
        const SheetStyle style = writer.style();
        TableWriter table(writer, style, rules, 0);
        WrittenTable written = table.write({});
        Document expected;
        expected.primary = written.rows;
        // Dereferences an optional range, so the stock rules must provide one.
        expected.safetyDays = std::to_string(writer.within(*rules.safetyDays));
        ImportOptions options;
        // The safety days: a first line of one number, after their label, or given.
        switch (writer.below(3)) {
            case 0:
                // The number goes above everything else, including a caption or titles that
                // write() may have put first.
                written.lines.insert(written.lines.begin(), expected.safetyDays);
                break;
            case 1: {
                // Windows-1251 gets the Russian label, which it can hold.
                const Language language =
                    style.kazakhLetters() ? writer.pick(languages) : Language::Russian;
                const std::string label = utf16ToUtf8(text(language, TextId::Safety));
                written.lines.insert(
                    written.lines.begin(),
                    writer.quoted(label, style) + style.separator + expected.safetyDays);
                break;
            }
            default:
                // The sheet then says nothing of the safety days, so the import must take them
                // from the options.
                options.safetyDays = expected.safetyDays;
                break;
        }
        const std::string bytes = sheetBytes(written.lines, style, writer.chance(80));
        try {
            // The refusal is caught inside the loop, so one refused sheet is reported with its
            // bytes and the remaining seeds still run.
            EXPECT_EQ(importSpreadsheet(rules, {u"stock.csv", bytes}, options), expected) << bytes;
        } catch (const Refusal& refusal) {
            ADD_FAILURE() << told(refusal, ToolKind::Stock, bytes);
        }
    }
}

TEST(SheetRoundTrip, PaymentsSheetsComeBackAsWritten) {
    const ToolRules& rules = rulesFor(ToolKind::Payments);
    for (int seed = 0; seed < documentsPerTool; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        SheetWriter writer(random);
        // The two files get separate styles, so their separators, encodings and titles may differ
        // within one import.
        const SheetStyle invoiceStyle = writer.style(), paymentStyle = writer.style();
        const WrittenTable invoices = TableWriter(writer, invoiceStyle, rules, 0).write({});
        std::vector<Cell> ids;
        // The first invoice column holds the id. The invoices have to be written first, so that
        // each payment can name one that exists.
        for (const Row& row : invoices.rows) ids.push_back(row[0]);
        const WrittenTable payments = TableWriter(writer, paymentStyle, rules, 1).write(ids);
        Document expected;
        expected.primary = invoices.rows;
        expected.secondary = payments.rows;
        const std::string invoiceBytes = sheetBytes(invoices.lines, invoiceStyle, true);
        const std::string paymentBytes =
            sheetBytes(payments.lines, paymentStyle, writer.chance(80));
        try {
            // The result holds more than the document; only the document is compared.
            EXPECT_EQ(importPayments(rules, {u"invoices.csv", invoiceBytes},
                                     {u"payments.csv", paymentBytes}, {})
                          .document,
                      expected)
                << invoiceBytes << "\n"
                << paymentBytes;
        } catch (const Refusal& refusal) {
            ADD_FAILURE() << told(refusal, ToolKind::Payments, invoiceBytes + "\n" + paymentBytes);
        }
    }
}

TEST(SheetRoundTrip, PlanSheetsComeBackAsWritten) {
    const ToolRules& rules = rulesFor(ToolKind::Plan);
    for (int seed = 0; seed < documentsPerTool; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        SheetWriter writer(random);
        const SheetStyle style = writer.style();
        // No invoice ids are passed, so the plan's table must not have an InvoiceId column.
        const WrittenTable written = TableWriter(writer, style, rules, 0).write({});
        Document expected;
        expected.primary = written.rows;
        const std::string bytes = sheetBytes(written.lines, style, writer.chance(80));
        try {
            EXPECT_EQ(importSpreadsheet(rules, {u"plan.csv", bytes}, {}), expected) << bytes;
        } catch (const Refusal& refusal) {
            ADD_FAILURE() << told(refusal, ToolKind::Plan, bytes);
        }
    }
}

}  // namespace
