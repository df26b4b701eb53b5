// Every spreadsheet import either fails with one of the system's messages,
// naming the file (and where it can, the row and column), or yields a
// document that builds, saves as TSV and reads back as the same document
// with the same report.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/decimal_mark.h"
#include "document/report_builder.h"
#include "document/spreadsheet_import.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"
#include "document/writers.h"
#include "fuzz_checks.h"
#include "text/text_table.h"

namespace {

// The file name handed to the importer below, which isPlace then expects at the start of every
// refusal.
constexpr std::u16string_view fileName = u"sheet.csv";

// The text before and after "%1" of a feature text.
std::pair<std::u16string, std::u16string> aroundValue(Language language, TextId id) {
    // The text must contain "%1"; its first occurrence splits it, so "row %1" gives "row " and an
    // empty end.
    const std::u16string& pattern = text(language, id);
    const std::size_t at = pattern.find(u"%1");
    return {pattern.substr(0, at), pattern.substr(at + 2)};
}

// "sheet.csv", then optionally ", " and a workbook's sheet, then optionally
// ", " and the row ("row 12"), then optionally
// ", " and a column ("column B …"), as the importer places its refusals.
bool isPlace(Language language, std::u16string_view place) {
    // The place is consumed from the front: each part that matches is cut off, so the next test
    // looks at what follows it. The order is therefore fixed as file, sheet, row, column.
    if (!place.starts_with(fileName)) return false;
    place.remove_prefix(fileName.size());
    // A workbook's sheet: ", sheet “name”".
    const auto [beforeSheet, afterSheet] = aroundValue(language, TextId::ImportSheet);
    if (place.starts_with(u", " + beforeSheet)) {
        // The sheet's name comes from the input and may itself contain the closing text, so a
        // match counts only at the end of the place or right before ", ". In ", sheet “a”b”, row
        // 3" the quote after a is followed by b and is skipped; the one after b is taken.
        std::size_t end = place.find(afterSheet, 2 + beforeSheet.size());
        while (end != std::u16string_view::npos && end + afterSheet.size() != place.size() &&
               place.substr(end + afterSheet.size()).substr(0, 2) != u", ") {
            end = place.find(afterSheet, end + 1);
        }
        if (end == std::u16string_view::npos) return false;
        place.remove_prefix(end + afterSheet.size());
    }
    // A refusal of the whole file or of a whole sheet stops here, without a row.
    if (place.empty()) return true;
    const auto [beforeRow, afterRow] = aroundValue(language, TextId::ImportRow);
    if (!place.starts_with(u", " + beforeRow)) return false;
    place.remove_prefix(2 + beforeRow.size());
    // find_first_not_of gives npos when the digits run to the end, and min turns that into the
    // remaining length. Zero digits means the row has no number, which fails.
    const std::size_t digits = std::min(place.find_first_not_of(u"0123456789"), place.size());
    if (digits == 0) return false;
    place.remove_prefix(digits);
    if (!place.starts_with(afterRow)) return false;
    place.remove_prefix(afterRow.size());
    if (place.empty()) return true;
    // Just the text before the column's value is compared; the value and whatever follows it are
    // accepted as they are.
    for (const TextId id : {TextId::ImportColumn, TextId::ImportExtraColumn}) {
        if (place.starts_with(u", " + aroundValue(language, id).first)) return true;
    }
    return false;
}

// Fixed texts must match in full. Texts with a value filled in are matched by the parts around it,
// and what is left may still be a message that the other data files can give.
bool isImportReason(const fuzz::Target& target, std::u16string_view reason) {
    const Language language = target.language;
    for (const TextId id : {TextId::ImportNumber,          TextId::ImportTag,
                            TextId::ImportExtraCell,       TextId::ImportCellText,
                            TextId::ImportLineBreak,       TextId::ImportQuote,
                            TextId::ImportEncoding,        TextId::ImportDamagedUtf8,
                            TextId::ImportHiddenMark,      TextId::ImportSeparator,
                            TextId::ImportSafetyDays,      TextId::ImportNoRows,
                            TextId::ImportFraction,        TextId::ImportDate,
                            TextId::ImportNotText,         TextId::ImportBoolean,
                            TextId::ImportFormula,         TextId::WorkbookDamaged,
                            TextId::WorkbookEncrypted,     TextId::WorkbookUnsafe,
                            TextId::WorkbookTooLarge,      TextId::WorkbookNotWorkbook,
                            TextId::WorkbookNoVisibleSheet}) {
        if (reason == text(language, id)) return true;
    }
    // This line feed stays inside the reason, because isImportMessage splits the message at the
    // first one.
    if (reason ==
        text(language, TextId::ImportNumber) + u"\n" + text(language, TextId::ImportHeaderDigits)) {
        return true;
    }
    const auto [beforeError, afterError] = aroundValue(language, TextId::ImportErrorValue);
    if (reason.starts_with(beforeError) && reason.ends_with(afterError)) return true;
    // These are compared up to their first value and no further.
    for (const TextId id : {TextId::ImportAmbiguousNumber, TextId::ImportMarkDisagrees,
                            TextId::ImportEncodingNamed, TextId::ImportTitlePlace}) {
        if (reason.starts_with(aroundValue(language, id).first)) return true;
    }
    return fuzz::isSystemMessage(target, reason);
}

// A message is the place, a line feed and the reason, as in "sheet.csv, row 12" followed by the
// reason on the next line. One without a line feed fails.
bool isImportMessage(const fuzz::Target& target, const Refusal& refusal) {
    const std::u16string message = refusalText(refusal, target.tool, target.language);
    const std::size_t end = message.find(u'\n');
    return end != std::u16string::npos &&
           isPlace(target.language, std::u16string_view(message).substr(0, end)) &&
           isImportReason(target, std::u16string_view(message).substr(end + 1));
}

// The option bits of the first byte after the language.
ImportOptions optionsOf(unsigned char byte) {
    ImportOptions options;
    // Two bits make three states: without 0x04 the importer keeps its default, otherwise 0x08
    // chooses Yes or No. Byte 0x34 gives header No and, since 0x34 >> 5 is 1, the separator ";".
    if (byte & 0x04) options.header = (byte & 0x08) ? HeaderChoice::Yes : HeaderChoice::No;
    if (byte & 0x10) options.separator = "\t;,"[(byte >> 5) % 3];
    if (byte & 0x80) options.fallbackSafetyDays = "3";
    return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // optionsOf reads data[0] before forEachTool makes its own test for empty input.
    if (size == 0) return 0;
    // The same byte also picks the language through its remainder by 3, so the options need no
    // byte of their own.
    const ImportOptions options = optionsOf(data[0]);
    fuzz::forEachTool(data, size, [&](const fuzz::Target& target, std::string_view bytes) {
        const ToolRules& rules = target.rules();
        Document document;
        Report report;
        try {
            document = importSpreadsheet(rules, {std::u16string(fileName), bytes}, options);
        } catch (const Refusal& refusal) {
            fuzz::check(isImportMessage(target, refusal),
                        "an import refusal that is no system message");
            // Leaves the lambda only, so the remaining tools still get this input.
            return;
        } catch (const UnsettledDecimalMark& unsettled) {
            // This exception carries an ordinary refusal inside, which has to meet the same rules.
            fuzz::check(isImportMessage(target, unsettled.refusal),
                        "an import refusal that is no system message");
            return;
        } catch (...) {
            fuzz::finding("an import failure other than a refusal");
        }
        // The report may still be refused with a system message; from here on the document counts
        // as good and no later step may fail.
        if (!fuzz::succeeds(target, [&] { report = buildReport(rules, document); })) return;
        Document reread;
        fuzz::check(
            fuzz::succeeds(
                target,
                [&] { reread = TsvReader::parse(rules, TsvWriter::write(rules, document)); }),
            "an imported document does not read back from its TSV");
        fuzz::check(reread == document, "an imported document reads back differently");
        // Runs outside succeeds, so an exception here is not caught and ends the run too.
        fuzz::check(buildReport(rules, reread) == report,
                    "an imported document gives another report");
    });
    return 0;
}
