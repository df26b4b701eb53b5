// Every document that loads is saved and read back unchanged, gives the same
// report again, and its report exports as well-formed CSV.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/text_encoding.h"
#include "document/report_builder.h"
#include "document/tsv_reader.h"
#include "document/writers.h"
#include "fuzz_checks.h"

namespace {

using Record = std::vector<std::string>;

// A reader for exactly the CSV dialect of the export, written apart from the
// writer: a BOM, then records of quoted fields separated by ";" and ended by
// CR LF, a quote inside a field doubled, no byte outside the quotes.
std::optional<std::vector<Record>> parseCsv(std::string_view csv) {
    // The byte order mark is required, not merely tolerated.
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (!csv.starts_with(mark)) return std::nullopt;
    csv.remove_prefix(mark.size());
    std::vector<Record> records;
    while (!csv.empty()) {
        Record record;
        // A line with nothing on it becomes a record without fields, which is how the blank line
        // between rows and summary compares equal to the empty record in checkCsv.
        if (!csv.starts_with("\r\n")) {
            for (;;) {
                // Also refuses a separator with no field after it, since the loop comes back here
                // after each ";".
                if (csv.empty() || csv.front() != '"') return std::nullopt;
                csv.remove_prefix(1);
                std::string field;
                for (;;) {
                    // Each pass takes the text up to the next quote. If another quote follows, the
                    // pair stands for one quote and the field goes on; otherwise the field is
                    // closed. So "a""b" is read as a, a quote, then b.
                    const std::size_t quote = csv.find('"');
                    if (quote == std::string_view::npos) return std::nullopt;
                    field.append(csv.substr(0, quote));
                    csv.remove_prefix(quote + 1);
                    if (!csv.starts_with('"')) break;
                    field.push_back('"');
                    csv.remove_prefix(1);
                }
                record.push_back(std::move(field));
                if (!csv.starts_with(';')) break;
                csv.remove_prefix(1);
            }
        }
        // Whatever follows a closing quote other than ";" must be the line end, so stray bytes and
        // a last record without CR LF are malformed.
        if (!csv.starts_with("\r\n")) return std::nullopt;
        csv.remove_prefix(2);
        records.push_back(std::move(record));
    }
    return records;
}

// A spreadsheet must see no cell that starts a formula.
Record guarded(const Record& cells) {
    // Only the first byte decides: "-5" is expected as "'-5", while "5-3" and an empty cell stay
    // as they are. Negative numbers are therefore guarded as well.
    Record result;
    for (const std::string& cell : cells) {
        const bool formula =
            !cell.empty() && std::string_view("=+-@").find(cell[0]) != std::string_view::npos;
        result.push_back(formula ? "'" + cell : cell);
    }
    return result;
}

// Column titles and labels are UTF-16 in the profile, while the report's cells are already byte
// strings.
Record utf8Cells(const std::vector<std::u16string>& texts) {
    Record cells;
    for (const std::u16string& text : texts) cells.push_back(utf16ToUtf8(text));
    return cells;
}

// Builds the expected records independently of the writer: titles, rows, an empty record, summary
// labels, totals. Any change to the export's layout has to be made here too.
void checkCsv(const fuzz::Target& target, const Report& report) {
    const ToolProfile& profile = target.profile();
    const std::optional<std::vector<Record>> records = parseCsv(CsvWriter::write(profile, report));
    // Must come before records is dereferenced; a failed check does not return.
    fuzz::check(records.has_value(), "malformed CSV");
    std::vector<Record> expected{guarded(utf8Cells(profile.reportColumns))};
    for (const Row& row : report.rows) expected.push_back(guarded(row));
    expected.push_back({});
    expected.push_back(guarded(utf8Cells(profile.summaryLabels)));
    expected.push_back(guarded(report.totals));
    fuzz::check(*records == expected, "CSV content differs from the report");
}

void checkTsv(const std::string& tsv) {
    // Unlike the CSV, the saved TSV must not start with a byte order mark.
    fuzz::check(!tsv.empty() && tsv.ends_with("\r\n") && !tsv.starts_with("\xEF\xBB\xBF"),
                "TSV output framing");
    // Looks at every LF, and the test for at > 0 keeps a leading LF from reading before the
    // string.
    for (std::size_t at = tsv.find('\n'); at != std::string::npos; at = tsv.find('\n', at + 1)) {
        fuzz::check(at > 0 && tsv[at - 1] == '\r', "TSV line without CR LF");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::forEachTool(data, size, [](const fuzz::Target& target, std::string_view text) {
        const ToolRules& rules = target.rules();
        Document document;
        Report report;
        // Reading and building share one step, so an input refused by either is simply passed
        // over.
        if (!fuzz::succeeds(target, [&] {
                document = TsvReader::parse(rules, text);
                report = buildReport(rules, document);
            })) {
            return;
        }
        const std::string saved = TsvWriter::write(rules, document);
        checkTsv(saved);
        Document reread;
        Report rebuilt;
        // The saved text comes from a document that already loaded and built, so even a proper
        // user message is a finding here.
        fuzz::check(fuzz::succeeds(target,
                                   [&] {
                                       reread = TsvReader::parse(rules, saved);
                                       rebuilt = buildReport(rules, reread);
                                   }),
                    "a saved document does not load");
        fuzz::check(reread == document, "a saved document reads back differently");
        fuzz::check(rebuilt == report, "a saved document gives another report");
        // The first report will do, as the rebuilt one has just been found equal.
        checkCsv(target, report);
    });
    return 0;
}
