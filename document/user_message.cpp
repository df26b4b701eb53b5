#include "document/user_message.h"

#include <array>

#include "codec/text_encoding.h"
#include "document/decimal_mark.h"
#include "document/shown_name.h"
#include "document/text_format.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace {

constexpr std::size_t maxDetailBytes = 64;

// At most 64 bytes, ending before a character the cut would split, so a long
// name in a multi-byte script still shows its beginning.
std::string_view cutDetail(std::string_view detail) {
    if (detail.size() <= maxDetailBytes) return detail;
    std::size_t end = maxDetailBytes;
    while (end > 0 && isUtf8Continuation(detail[end])) --end;
    return detail.substr(0, end);
}

// The text that says what each rule refuses, in RefusalRule order.
constexpr std::array ruleTexts{
    TextId::Read,
    TextId::Write,
    TextId::Invalid,
    TextId::FileUnreadable,
    TextId::FileEmpty,
    TextId::FileTooLarge,
    TextId::FileLocked,
    TextId::FileName,
    TextId::DiskFull,
    TextId::Limit,
    TextId::InvoiceFirst,
    TextId::LinkedInvoice,
    TextId::Numbers,
    TextId::Name,
    TextId::Id,
    TextId::Repeat,
    TextId::Conflict,
    TextId::Refs,
    TextId::Missing,
    TextId::Cycle,
    TextId::ImportNumber,
    TextId::ImportTag,
    TextId::ImportExtraCell,
    TextId::ImportCellText,
    TextId::ImportLineBreak,
    TextId::ImportQuote,
    TextId::ImportEncoding,
    TextId::ImportEncodingNamed,
    TextId::ImportDamagedUtf8,
    TextId::ImportHiddenMark,
    TextId::ImportTitlePlace,
    TextId::ImportSeparator,
    TextId::ImportSafetyDays,
    TextId::ImportNoRows,
    TextId::ImportHeaderDigits,
    TextId::ImportAmbiguousNumber,
    TextId::ImportMarkDisagrees,
    TextId::ImportFraction,
    TextId::ImportDate,
    TextId::ImportNotText,
    TextId::ImportBoolean,
    TextId::ImportErrorValue,
    TextId::ImportFormula,
    TextId::WorkbookDamaged,
    TextId::WorkbookEncrypted,
    TextId::WorkbookUnsafe,
    TextId::WorkbookTooLarge,
    TextId::WorkbookNotWorkbook,
    TextId::WorkbookNoSheet,
    TextId::WorkbookNoVisibleSheet,
    TextId::PasteCellCount,
    TextId::PasteDamagedText,
    TextId::SameFile,
    TextId::ClipboardBusy,
};
static_assert(ruleTexts.size() == static_cast<std::size_t>(RefusalRule::ClipboardBusy) + 1);

const std::u16string& ruleText(RefusalRule rule, Language language) {
    return text(language, ruleTexts[static_cast<std::size_t>(rule)]);
}

// The column a range refusal is about, or the safety days, then the range.
std::u16string rangeText(const Refusal& refusal, const ToolProfile& profile, Language language) {
    std::u16string shown =
        refusal.table < 0
            ? text(language, TextId::Safety)
            : profile.inputColumns.at(static_cast<std::size_t>(refusal.table)).at(*refusal.column);
    return shown.append(u"\n")
        .append(ruleText(refusal.rule, language))
        .append(u" ")
        .append(formatDecimal(refusal.range->min))
        .append(u"\u2013")
        .append(formatDecimal(refusal.range->max))
        .append(u".");
}

// The sheet asked for, or the one titled for a table, and the sheets there are.
std::u16string missingSheetReason(const Refusal& refusal, const ToolProfile& profile,
                                  Language language) {
    const std::u16string asked =
        refusal.detail ? shownName(*refusal.detail)
                       : profile.tableTitles.at(static_cast<std::size_t>(refusal.table));
    std::u16string sheets;
    for (const std::string& sheet : refusal.sheets) {
        if (!sheets.empty()) sheets += u", ";
        sheets += u"«" + shownName(sheet) + u"»";
    }
    return format(language, TextId::WorkbookNoSheet, {asked, sheets});
}

bool fromClipboard(const Refusal& refusal) {
    return refusal.source && refusal.source->kind == RefusalSource::Kind::Clipboard;
}

std::u16string ruleReason(const Refusal& refusal, const ToolProfile& profile, Language language) {
    if (refusal.range) return rangeText(refusal, profile, language);
    const bool copied = fromClipboard(refusal);
    switch (refusal.rule) {
        case RefusalRule::ImportHeaderDigits:
            return text(language, TextId::ImportNumber) + u"\n" +
                   text(language, copied ? TextId::PasteHeaderDigits : TextId::ImportHeaderDigits);
        case RefusalRule::ImportLineBreak:
            return text(language, copied ? TextId::PasteLineBreak : TextId::ImportLineBreak);
        case RefusalRule::ImportAmbiguousNumber:
            return ambiguousNumberReason(language, refusal.detail.value_or(Cell()));
        case RefusalRule::ImportMarkDisagrees:
            return markDisagreementReason(language, refusal.detail.value_or(std::string()));
        case RefusalRule::PasteCellCount:
            return format(
                language, TextId::PasteCellCount,
                {formatDecimal(std::uint64_t{
                     profile.inputColumns.at(static_cast<std::size_t>(refusal.table)).size()}),
                 utf8ToUtf16(refusal.detail.value_or(std::string()))});
        case RefusalRule::ImportEncodingNamed:
            return format(language, TextId::ImportEncodingNamed,
                          {utf8ToUtf16(refusal.detail.value_or(std::string()))});
        case RefusalRule::ImportErrorValue:
            return format(language, TextId::ImportErrorValue,
                          {shownName(refusal.detail.value_or(std::string()))});
        case RefusalRule::WorkbookNoSheet:
            return missingSheetReason(refusal, profile, language);
        case RefusalRule::ImportTitlePlace:
            return format(language, TextId::ImportTitlePlace,
                          {profile.inputColumns.at(static_cast<std::size_t>(refusal.table))
                               .at(*refusal.otherColumn)});
        default:
            break;
    }
    std::u16string text = ruleText(refusal.rule, language);
    if (refusal.detail) text.append(u"\n").append(utf8ToUtf16(cutDetail(*refusal.detail)));
    return text;
}

// A pasted line names no column: a refused cell's title comes first, as a
// range's does.
std::u16string reasonText(const Refusal& refusal, const ToolProfile& profile, Language language) {
    std::u16string reason = ruleReason(refusal, profile, language);
    if (!fromClipboard(refusal) || !refusal.source->sheetColumn || refusal.range ||
        refusal.table < 0 || !refusal.column) {
        return reason;
    }
    const auto& titles = profile.inputColumns.at(static_cast<std::size_t>(refusal.table));
    if (*refusal.column >= titles.size()) return reason;
    return titles[*refusal.column] + u"\n" + reason;
}

// A, B, ..., Z, AA, AB, ... as spreadsheets name their columns.
std::u16string columnLetters(std::size_t index) {
    std::u16string letters;
    for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char16_t>(u'A' + (n - 1) % 26));
    }
    return letters;
}

// "file", "file, row N" or "file, row N, column B “title”" (without the
// title beyond the table); a workbook's sheet after the file.
std::u16string sheetPlace(const Refusal& refusal, const ToolProfile& profile, Language language) {
    const RefusalSource& source = *refusal.source;
    std::u16string place = source.file;
    if (!source.sheet.empty()) {
        place.append(u", ").append(
            format(language, TextId::ImportSheet, {shownName(source.sheet)}));
    }
    if (source.line == 0) return place;
    place.append(u", ").append(
        format(language, TextId::ImportRow, {formatDecimal(std::uint64_t{source.line})}));
    if (!source.sheetColumn) return place;
    const std::u16string letters = columnLetters(*source.sheetColumn);
    std::u16string title;
    if (source.tagColumn) {
        title = text(language, TextId::ImportTagColumn);
    } else if (refusal.column && refusal.table >= 0) {
        const auto& titles = profile.inputColumns.at(static_cast<std::size_t>(refusal.table));
        if (*refusal.column < titles.size()) title = titles[*refusal.column];
    }
    return place.append(u", ").append(
        title.empty() ? format(language, TextId::ImportExtraColumn, {letters})
                      : format(language, TextId::ImportColumn, {letters, title}));
}

}  // namespace

std::u16string refusalPlace(const Refusal& refusal, ToolKind tool, Language language) {
    if (!refusal.source) return {};
    if (refusal.source->kind == RefusalSource::Kind::Sheet) {
        return sheetPlace(refusal, profileFor(tool, language), language);
    }
    return format(language, TextId::PasteLine,
                  {formatDecimal(std::uint64_t{refusal.source->line})});
}

std::u16string refusalText(const Refusal& refusal, ToolKind tool, Language language) {
    std::u16string reason = reasonText(refusal, profileFor(tool, language), language);
    if (!refusal.source) return reason;
    return refusalPlace(refusal, tool, language) + u"\n" + reason;
}
