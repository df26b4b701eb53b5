/*
 * Builds the measurement inputs in memory, as strings and one Document. Table generators make rows
 * of cells with the widest numbers, names and identifiers, and each public function turns those
 * rows into one form: padded TSV, CSV, workbook or plain plan file. The forms build on each other,
 * largestFile to largestSheet to largestWorkbook and savedSheet to savedWorkbook, so a changed row
 * reaches them all. Values come from the row index by fixed arithmetic, so repeated calls give the
 * same bytes. The bank statement and its invoices are built apart from the tables and meet through
 * the invoice IDs.
 */
#include "bench/bench_data.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/tool_limits.h"
#include "tests/xlsx_builder.h"

namespace bench_data {
namespace {

constexpr std::size_t lineLimit = 4096;
constexpr int productCount = 500;
constexpr int invoiceCount = 500;
// paymentLines writes its bounds 400 and 450 as plain numbers, so a change of this count or of
// invoiceCount has to be carried through there.
constexpr int paymentCount = 500;
constexpr int taskCount = 100;

// Numbers get leading zeros up to the ten digits a number cell may hold.
std::string digits(long long value, std::size_t width = 10) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

// The longest identifier: a letter and fifteen digits.
std::string identifier(char letter, int number) { return letter + digits(number, 15); }

// Writes the three-byte form only, so the character must lie in 0x800 to 0xFFFF; 0x20B8 becomes E2
// 82 B8.
void appendUtf8(std::string& out, char32_t character) {
    out.push_back(static_cast<char>(0xE0 | (character >> 12)));
    out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
}

// 48 characters of three UTF-8 bytes each, the most bytes a name can have;
// the first two tell the names apart.
std::string longName(int number) {
    std::string name;
    // Quotient and remainder by 64 keep the pair unique: 499 gives 7 and 51, so 0x4E07 and 0x4E73.
    appendUtf8(name, 0x4E00 + static_cast<char32_t>(number / 64));
    appendUtf8(name, 0x4E40 + static_cast<char32_t>(number % 64));
    for (int i = 2; i < 48; ++i) appendUtf8(name, 0x20B8);
    return name;
}

// A separator goes in once text holds something, so the first part must not be empty. The
// generated rows begin with a number, a tag, a name or an identifier.
std::string joined(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text.push_back(separator);
        text.append(part);
    }
    return text;
}

// The cells joined by tabs, with spaces spread around them up to length
// bytes; the reader trims them off again. The first bareCells cells (the
// payments tag, which must stand alone) get none.
std::string paddedLine(const Row& cells, std::size_t length, std::size_t bareCells) {
    std::size_t natural = cells.size() - 1;
    for (const Cell& cell : cells) natural += cell.size();
    // The sizes are unsigned, so a row already longer than length must get 0 here rather than a
    // wrapped difference; such a row is kept whole.
    const std::size_t padding = length > natural ? length - natural : 0;
    // Needs more cells than bareCells, or this divides by zero. An invoice row has 29 bytes with
    // its tabs; at length 2095 that leaves 2066 to spread, 516 on each side of two cells.
    const std::size_t side = padding / (2 * (cells.size() - bareCells));
    std::string line;
    line.reserve(std::max(length, natural));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line.push_back('\t');
        const std::size_t spaces = i < bareCells ? 0 : side;
        line.append(spaces, ' ').append(cells[i]).append(spaces, ' ');
    }
    // The division above rounds down, so the rest goes at the end: 29 + 4 * 516 is 2093, and two
    // more spaces reach 2095.
    line.append(length > line.size() ? length - line.size() : 0, ' ');
    return line;
}

Table stockLines() {
    // The first row is the safety days alone, a single cell; withHeader counts on it being there.
    Table lines{{digits(365)}};
    for (int i = 0; i < productCount; ++i) {
        // Every tenth product has enough on hand and orders nothing.
        const long long onHand = i % 10 == 0 ? 999999 : (i * 7919LL) % 1000000;
        lines.push_back({longName(i), digits(onHand), digits(9999 - i), digits(365 - i % 300),
                         digits(1 + (i * 131LL) % 99999), digits(9999999 - i * 1000LL)});
    }
    return lines;
}

Table paymentLines() {
    Table lines;
    for (int i = 0; i < invoiceCount; ++i) {
        // The LL matters: 499 * 7777777 is 3881110723, too large for a 32-bit int. The remainder
        // plus 1 keeps amounts within 1 to 999999999.
        lines.push_back({"I", identifier('N', i), digits(1 + (i * 7777777LL) % 999999999)});
    }
    // Payments come in three runs. The first 400 each pay a different invoice, since 7 and 500
    // share no factor, which leaves 100 invoices unpaid; the next 50 copy payments 0 to 49; the
    // last 50 name 25 unknown IDs. A report therefore has 500 + 25 rows.
    for (int k = 0; k < paymentCount; ++k) {
        if (k >= 400 && k < 450) {
            lines.push_back(lines[invoiceCount + k - 400]);  // an exact repeat
            continue;
        }
        // The last fifty pay against IDs that are no invoice, two per ID.
        const std::string invoice =
            k < 400 ? identifier('N', (k * 7) % invoiceCount) : identifier('X', (k - 450) / 2);
        lines.push_back(
            {"P", identifier('P', k), invoice, digits(1 + (k * 3333333LL) % 999999999)});
    }
    return lines;
}

// Tasks with the given predecessor lists, in the largest cell forms.
Table taskLines(const std::vector<std::vector<int>>& predecessors) {
    Table lines;
    for (int i = 0; i < static_cast<int>(predecessors.size()); ++i) {
        std::vector<std::string> ids;
        for (int p : predecessors[static_cast<std::size_t>(i)]) ids.push_back(identifier('T', p));
        // A task without predecessors gets "-", so the cell is never empty. Days run from 1 to
        // 365.
        lines.push_back({identifier('T', i), longName(i), digits(1 + (i * 37) % 365),
                         ids.empty() ? "-" : joined(ids, ',')});
    }
    return lines;
}

// Task i lists tasks 0 to i - 1, so there are 4950 links and no cycle. The last list takes 99 * 16
// + 98 = 1682 bytes, which still leaves its row room for padding under lineLimit.
Table denseTaskLines() {
    std::vector<std::vector<int>> predecessors(taskCount);
    for (int i = 0; i < taskCount; ++i) {
        for (int p = 0; p < i; ++p) predecessors[static_cast<std::size_t>(i)].push_back(p);
    }
    return taskLines(predecessors);
}

Table linesOf(ToolKind tool) {
    return tool == ToolKind::Stock      ? stockLines()
           : tool == ToolKind::Payments ? paymentLines()
                                        : denseTaskLines();
}

// A header row (after the stock safety days) before the lines.
std::string withHeader(ToolKind tool, std::string text) {
    const std::string header =
        tool == ToolKind::Stock ? "Product;On hand;Daily use;Lead days;Units per pack;Unit cost\r\n"
        : tool == ToolKind::Payments ? "Type;ID;Invoice / amount;Amount\r\n"
                                     : "ID;Task;Days;Predecessors\r\n";
    // The stock header goes after the first line feed, below the safety days; the other tools have
    // it at the very start.
    text.insert(tool == ToolKind::Stock ? text.find('\n') + 1 : 0, header);
    return text;
}

// True for an empty cell too, so workbookOf skips empty cells before asking. A padded number is
// not all digits because of its spaces, and so becomes a shared string.
bool allDigits(std::string_view cell) {
    return cell.find_first_not_of("0123456789") == std::string_view::npos;
}

// The sheet's lines as an .xlsx workbook: numbers as number cells, every
// other cell a shared string, one item per cell or, as spreadsheets save
// them, each text once.
std::string workbookOf(const std::string& sheet, bool shareRepeats) {
    std::vector<std::string> strings;
    std::map<std::string, std::size_t> indexOf;
    std::string rows;
    std::size_t rowNumber = 0;
    for (std::size_t start = 0; start < sheet.size();) {
        // Without a further CR LF the line runs to the end of the sheet, and start then passes the
        // size and ends the loop.
        const std::size_t end = std::min(sheet.find("\r\n", start), sheet.size());
        const std::string_view line = std::string_view(sheet).substr(start, end - start);
        start = end + 2;
        // Empty lines use up no row number, so the filler of largestSheet leaves no trace in the
        // workbook.
        if (line.empty()) continue;
        rows += "<row r=\"" + std::to_string(++rowNumber) + "\">";
        std::size_t column = 0;
        // The column advances even when a cell is skipped: "a;;b" fills A and C. One letter names
        // the column, which is enough for up to 26; the widest table has six.
        for (std::size_t from = 0; from <= line.size(); ++column) {
            const std::size_t to = std::min(line.find(';', from), line.size());
            const std::string_view cell = line.substr(from, to - from);
            from = to + 1;
            if (cell.empty()) continue;
            const std::string reference =
                std::string(1, static_cast<char>('A' + column)) + std::to_string(rowNumber);
            if (allDigits(cell)) {
                rows += "<c r=\"" + reference + "\"><v>" + std::string(cell) + "</v></c>";
                continue;
            }
            std::string escaped;
            for (const char c : cell) {
                escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
            }
            std::size_t index = strings.size();
            // emplace keeps an existing entry, so a known text returns its old index and adds
            // nothing below. Without sharing, index always equals the size and every cell adds an
            // item.
            if (shareRepeats) index = indexOf.emplace(escaped, index).first->second;
            if (index == strings.size()) {
                strings.push_back("<si><t xml:space=\"preserve\">" + escaped + "</t></si>");
            }
            rows += "<c r=\"" + reference + "\" t=\"s\"><v>" + std::to_string(index) + "</v></c>";
        }
        rows += "</row>";
    }
    std::string shared;
    // Cells refer to strings by position, so the items must keep the order they were added in.
    for (const std::string& item : strings) shared += item;
    return makeZip(xlsxBookParts({{"Sheet1", rows}}, shared));
}

std::string plainFile(const Table& lines) {
    std::string text;
    for (const Row& line : lines) text.append(joined(line, '\t')).push_back('\n');
    return text;
}

}  // namespace

std::string largestFile(ToolKind tool) {
    const Table lines = linesOf(tool);
    // An even share of the file less two bytes for CR LF, capped at lineLimit. With 2 MiB, 1000
    // payment rows get 2097 - 2 = 2095 bytes, while the 501 stock rows would get 4183 and are cut
    // to 4096.
    const std::size_t length = std::min(lineLimit, fileLimit / lines.size() - 2);
    std::string text;
    text.reserve(fileLimit);
    const std::size_t bareCells = tool == ToolKind::Payments ? 1 : 0;
    for (const Row& line : lines) text.append(paddedLine(line, length, bareCells)).append("\r\n");
    while (text.size() + 2 <= fileLimit) text.append("\r\n");
    // CR LF pairs cannot fill an odd last byte; a lone line feed does.
    if (text.size() < fileLimit) text.push_back('\n');
    return text;
}

std::string largestSheet(ToolKind tool) {
    // The payments file ends in 152 bytes of empty lines and its header takes 33, so trimming 17
    // pairs is enough and no row is touched.
    std::string text = largestFile(tool);
    std::replace(text.begin(), text.end(), '\t', ';');
    text = withHeader(tool, std::move(text));
    // The filler of empty lines at the end makes room for the header.
    while (text.size() > fileLimit && text.ends_with("\r\n")) text.resize(text.size() - 2);
    return text;
}

std::string largestWorkbook(ToolKind tool) { return workbookOf(largestSheet(tool), false); }

std::string savedSheet(ToolKind tool) {
    std::string text;
    for (Row& line : linesOf(tool)) {
        for (Cell& cell : line) {
            // Going through a number drops the zeros, "0000000365" to "365"; ten digits fit long
            // long. Identifiers keep theirs because of their letter.
            if (allDigits(cell)) cell = std::to_string(std::stoll(cell));
        }
        text.append(joined(line, ';')).append("\r\n");
    }
    return withHeader(tool, std::move(text));
}

std::string savedWorkbook(ToolKind tool) { return workbookOf(savedSheet(tool), true); }

std::string planChainFile() {
    std::vector<std::vector<int>> predecessors(taskCount);
    // Task 0 keeps an empty list, so the chain has a start.
    for (int i = 1; i < taskCount; ++i) predecessors[static_cast<std::size_t>(i)] = {i - 1};
    return plainFile(taskLines(predecessors));
}

std::string planFanFile() {
    std::vector<std::vector<int>> predecessors(taskCount);
    // Stops before the last task, which instead follows tasks 1 to 98 and so closes the fan.
    for (int i = 1; i < taskCount - 1; ++i) predecessors[static_cast<std::size_t>(i)] = {0};
    for (int p = 1; p < taskCount - 1; ++p) predecessors.back().push_back(p);
    return plainFile(taskLines(predecessors));
}

Document statementInvoices() {
    Document document;
    // Counts from 1, as statementFile does, so payment i finds INV-i. The amount is far above the
    // payments, of which the 500th is 4500.00.
    for (int i = 1; i <= static_cast<int>(PaymentLimits::invoices); ++i) {
        document.primary.push_back({"INV-" + std::to_string(i), "999999"});
    }
    return document;
}

std::string statementFile() {
    const int payments = static_cast<int>(PaymentLimits::payments);
    // The documents are collected first because the account section ahead of them states their
    // total.
    std::string documents;
    long long received = 0;
    for (int i = 1; i <= payments; ++i) {
        const std::string amount = std::to_string(1000 + i * 7);
        // Must add the same figure as amount, or the stated total would not match the documents.
        received += 1000 + i * 7;
        const std::string payer = "40702810" + std::to_string(500000000000 + i);
        // Number, amount, payer account and invoice ID change with i; the rest is constant. The
        // receiving account equals the one in the statement's heading, so the money comes in.
        documents +=
            "СекцияДокумент=Платежное поручение\r\nНомер=" + std::to_string(1000 + i) +
            "\r\nДата=03.02.2026\r\nСумма=" + amount + ".00\r\nПлательщикСчет=" + payer +
            "\r\nПлательщик=ИНН 7701234567 ООО \"\"Ромашка\"\"\r\nПлательщикИНН=7701234567"
            "\r\nПлательщик1=ООО \"\"Ромашка\"\"\r\nПлательщикРасчСчет=" +
            payer +
            "\r\nПлательщикБанк1=ПАО Сбербанк\r\nПлательщикБИК=044525225"
            "\r\nПлательщикКорсчет=30101810400000000225"
            "\r\nПолучательСчет=40702810900000012345\r\nПолучательИНН=7705556667"
            "\r\nПолучатель1=ООО \"\"Альфа Снаб\"\"\r\nПолучательРасчСчет=40702810900000012345"
            "\r\nПолучательБИК=044525974\r\nВидОплаты=01\r\nОчередность=5"
            "\r\nНазначениеПлатежа=Оплата по счету №INV-" +
            std::to_string(i) +
            " от 01.02.2026 за товары, в т.ч. НДС 12% 107.14\r\nКонецДокумента\r\n";
    }
    return "1CClientBankExchange\r\nВерсияФормата=1.03\r\nКодировка=UTF-8\r\n"
           "ДатаНачала=01.02.2026\r\nДатаКонца=28.02.2026\r\nРасчСчет=40702810900000012345\r\n"
           "СекцияРасчСчет\r\nРасчСчет=40702810900000012345\r\nВсегоПоступило=" +
           std::to_string(received) + ".00\r\nКонецРасчСчет\r\n" + documents + "КонецФайла\r\n";
}

}  // namespace bench_data
