#include "document/workbook_import.h"

#include <charconv>

#include "core/refusal.h"
#include "document/shown_name.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"

namespace {

RefusalSource placeOf(const std::u16string& file) {
    return {.kind = RefusalSource::Kind::Sheet, .file = file};
}

RefusalRule ruleOf(WorkbookProblem problem) {
    switch (problem) {
        case WorkbookProblem::NotAWorkbook:
            return RefusalRule::WorkbookNotWorkbook;
        case WorkbookProblem::EncryptedEntry:
            return RefusalRule::WorkbookEncrypted;
        case WorkbookProblem::UnsafePath:
            return RefusalRule::WorkbookUnsafe;
        case WorkbookProblem::TooManyEntries:
        case WorkbookProblem::FileTooLarge:
        case WorkbookProblem::PartTooLarge:
        case WorkbookProblem::BookTooLarge:
        case WorkbookProblem::XmlTooComplex:
        case WorkbookProblem::SheetTooLarge:
            return RefusalRule::WorkbookTooLarge;
        default:
            return RefusalRule::WorkbookDamaged;
    }
}

[[noreturn]] void refuse(const WorkbookRefusal& refusal, const std::u16string& file) {
    RefusalSource source = placeOf(file);
    source.sheet = refusal.sheet;
    source.line = refusal.row;
    if (refusal.row > 0) source.sheetColumn = refusal.column;
    throw Refusal{.rule = ruleOf(refusal.problem), .source = std::move(source)};
}

template <typename T>
T valueOrRefuse(WorkbookRead<T> read, const std::u16string& file) {
    if (const auto* refusal = std::get_if<WorkbookRefusal>(&read)) refuse(*refusal, file);
    return std::move(std::get<T>(read));
}

// Letter case folded for the Latin, Cyrillic and Kazakh letters of the titles.
char16_t folded(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'А' && c <= u'Я')) return c + 0x20;
    if (c >= u'Ѐ' && c <= u'Џ') return c + 0x50;
    if (c >= 0x0460 && c <= 0x04FF && c % 2 == 0 && c != 0x04C0) return c + 1;
    return c;
}

bool sameTitle(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (folded(a[i]) != folded(b[i])) return false;
    }
    return true;
}

std::optional<std::size_t> visibleNumber(std::string_view choice) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(choice.data(), choice.data() + choice.size(), number);
    if (error != std::errc() || end != choice.data() + choice.size() || number == 0) {
        return std::nullopt;
    }
    return number;
}

// The refusal for want of a sheet, listing the visible ones.
Refusal missingSheet(const Workbook& book, const std::u16string& file) {
    Refusal refusal{.rule = RefusalRule::WorkbookNoSheet, .source = placeOf(file)};
    for (const std::size_t index : visibleSheets(book)) {
        refusal.sheets.push_back(book.sheets[index].name);
    }
    return refusal;
}

}  // namespace

Workbook openWorkbookFile(std::string_view bytes, const std::u16string& file) {
    return valueOrRefuse(openWorkbook(bytes), file);
}

Sheet readWorkbookSheet(Workbook& book, std::size_t index, const std::u16string& file) {
    return valueOrRefuse(readSheet(book, index), file);
}

std::vector<std::size_t> visibleSheets(const Workbook& book) {
    std::vector<std::size_t> visible;
    for (std::size_t i = 0; i < book.sheets.size(); ++i) {
        if (!book.sheets[i].hidden) visible.push_back(i);
    }
    return visible;
}

std::size_t chosenSheet(const Workbook& book, const std::optional<std::string>& choice,
                        const std::u16string& file) {
    const std::vector<std::size_t> visible = visibleSheets(book);
    if (!choice) {
        if (visible.empty()) {
            throw Refusal{.rule = RefusalRule::WorkbookNoVisibleSheet, .source = placeOf(file)};
        }
        return visible.front();
    }
    for (const std::size_t index : visible) {
        if (book.sheets[index].name == *choice) return index;
    }
    const std::optional<std::size_t> number = visibleNumber(*choice);
    if (number && *number <= visible.size()) return visible[*number - 1];
    Refusal refusal = missingSheet(book, file);
    refusal.detail = *choice;
    throw refusal;
}

void refuseMissingTableSheet(const Workbook& book, int table, const std::u16string& file) {
    Refusal refusal = missingSheet(book, file);
    refusal.table = table;
    throw refusal;
}

std::optional<std::size_t> sheetTitledFor(const Workbook& book, int table) {
    for (const std::size_t index : visibleSheets(book)) {
        const std::u16string name = shownName(book.sheets[index].name);
        for (const Language language : {Language::Russian, Language::Kazakh, Language::English}) {
            const ToolProfile& profile = profileFor(ToolKind::Payments, language);
            if (sameTitle(name, profile.tableTitles.at(static_cast<std::size_t>(table)))) {
                return index;
            }
        }
    }
    return std::nullopt;
}
