/*
 * Holds the wording and sample data of the three tools in three languages and hands it out by tool
 * and language. Full profiles sit in one flat table that is filled when the program starts, and
 * callers get references into it, not copies. Hints and row kinds are stored only as text ids:
 * toolHint looks its id up in the text table on each call, while rowKindTexts leaves that to its
 * caller. The tool's id and window class come from its rules record. Both tables are indexed by
 * the numeric values of the enums, so their order has to follow ToolKind and Language.
 */
#include "text/tool_profiles.h"

#include <array>
#include <string_view>

#include "model/tool_rules.h"
#include "text/text_table.h"

namespace {

// The stock sample: safety days, then three products whose figures are the
// same in every language; only the names are translated.
std::string stockSample(const std::array<std::string_view, 3>& names) {
    // The first line is the safety days alone; each product line then has six tab-separated fields
    // in the order of the Stock inputColumns. The first product has 26 on hand, a daily use of 8,
    // 4 lead days, 5 units per pack and a unit cost of 2400. A change to the columns has to be
    // made here too. The views are turned into std::string because the pieces are joined with +.
    return "3\n" + std::string(names[0]) + "\t26\t8\t4\t5\t2400\n" + std::string(names[1]) +
           "\t82\t7\t5\t10\t180\n" + std::string(names[2]) + "\t14\t6\t3\t12\t350\n";
}

// Shows every case at once: a fully paid invoice, a payment entered twice, an
// overpaid invoice and a payment to an invoice that does not exist.
constexpr std::string_view paymentsSample =
    "I\t101\t85000\n"
    "I\t102\t48000\n"
    "I\t103\t26000\n"
    "P\tP1\t101\t50000\n"
    "P\tP2\t101\t35000\n"
    "P\tP3\t102\t30000\n"
    "P\tP3\t102\t30000\n"
    "P\tP4\t103\t30000\n"
    "P\tP5\t109\t7000\n";

// The plan sample: five tasks whose IDs, durations and predecessors are the
// same in every language; only the names are translated.
std::string planSample(const std::array<std::string_view, 5>& names) {
    // The fields are ID, name, duration and predecessors, as in the Plan inputColumns; A has a
    // dash because nothing comes before it, and E lists two predecessors with a comma. The longest
    // chain is A, B, D, E with 2 + 4 + 5 + 1 = 12 days. C takes 3 days beside the 9 of B and D, so
    // it has 6 days to spare and the sample shows both critical and slack tasks. The IDs in the
    // last field must match the letters that start the lines.
    return "A\t" + std::string(names[0]) + "\t2\t-\n" + "B\t" + std::string(names[1]) + "\t4\tA\n" +
           "C\t" + std::string(names[2]) + "\t3\tA\n" + "D\t" + std::string(names[3]) + "\t5\tB\n" +
           "E\t" + std::string(names[4]) + "\t1\tC,D\n";
}

// Indexed by tool * 3 + language.
const std::array<ToolProfile, 9> profileTable = {{
    // Stock, Russian
    {.windowTitle = u"Склад и закупки",
     .reportTitle = u"План закупок",
     .tableTitles = {u"Товары"},
     .inputColumns = {{u"Товар", u"Остаток, шт.", u"Расход в день", u"Поставка, дней",
                       u"В упаковке, шт.", u"Цена за шт., ₸"}},
     .reportColumns = {u"Товар", u"Нужно, шт.", u"Упаковок", u"Заказать, шт.", u"Сумма, ₸"},
     .summaryLabels = {u"Сумма закупки", u"Позиций к заказу", u"Всего единиц"},
     .sampleTsv = stockSample({"Бумага А4", "Ручки", "Папки"})},
    // Stock, Kazakh
    {.windowTitle = u"Қойма және сатып алу",
     .reportTitle = u"Сатып алу жоспары",
     .tableTitles = {u"Тауарлар"},
     .inputColumns = {{u"Тауар", u"Қалдық, дана", u"Күндік шығын", u"Жеткізу, күн",
                       u"Қаптамада, дана", u"Дана бағасы, ₸"}},
     .reportColumns = {u"Тауар", u"Қажет, дана", u"Қаптама", u"Тапсырыс, дана", u"Сома, ₸"},
     .summaryLabels = {u"Сатып алу сомасы", u"Тауар түрі", u"Барлығы, дана"},
     .sampleTsv = stockSample({"А4 қағазы", "Қаламдар", "Бумалар"})},
    // Stock, English
    {.windowTitle = u"Inventory and purchasing",
     .reportTitle = u"Purchase plan",
     .tableTitles = {u"Products"},
     .inputColumns = {{u"Product", u"On hand", u"Daily use", u"Lead days", u"Units per pack",
                       u"Unit cost, ₸"}},
     .reportColumns = {u"Product", u"Target units", u"Packs", u"Order units", u"Cost, ₸"},
     .summaryLabels = {u"Purchase cost", u"Products to order", u"Total units"},
     .sampleTsv = stockSample({"A4 paper", "Pens", "Folders"})},
    // Payments, Russian
    {.windowTitle = u"Сверка оплат",
     .reportTitle = u"Сверка по счетам, ₸",
     .tableTitles = {u"Счета", u"Платежи"},
     .inputColumns = {{u"№ счёта", u"Сумма, ₸"}, {u"Код платежа", u"№ счёта", u"Сумма, ₸"}},
     .reportColumns = {u"№ счёта", u"Выставлено", u"Оплачено", u"Долг", u"Переплата", u"Без счёта"},
     .summaryLabels = {u"Долг", u"Переплата", u"Без счёта", u"Пропущено дублей"},
     .sampleTsv = std::string(paymentsSample)},
    // Payments, Kazakh
    {.windowTitle = u"Төлемдерді салыстыру",
     .reportTitle = u"Шоттар бойынша есеп, ₸",
     .tableTitles = {u"Шоттар", u"Төлемдер"},
     .inputColumns = {{u"Шот нөмірі", u"Сома, ₸"}, {u"Төлем коды", u"Шот нөмірі", u"Сома, ₸"}},
     .reportColumns = {u"Шот №", u"Шот сомасы", u"Төленді", u"Берешек", u"Артық төлем",
                       u"Шоты жоқ"},
     .summaryLabels = {u"Берешек", u"Артық төлем", u"Шоты жоқ", u"Қайталанған төлемдер"},
     .sampleTsv = std::string(paymentsSample)},
    // Payments, English
    {.windowTitle = u"Payment reconciliation",
     .reportTitle = u"Invoice balances, ₸",
     .tableTitles = {u"Invoices", u"Payments"},
     .inputColumns = {{u"Invoice ID", u"Amount, ₸"}, {u"Payment ID", u"Invoice ID", u"Amount, ₸"}},
     .reportColumns = {u"Invoice ID", u"Billed", u"Paid", u"Due", u"Overpaid", u"Unmatched"},
     .summaryLabels = {u"Outstanding", u"Overpaid", u"Unmatched", u"Duplicates skipped"},
     .sampleTsv = std::string(paymentsSample)},
    // Plan, Russian
    {.windowTitle = u"Планировщик проектов",
     .reportTitle = u"График проекта",
     .tableTitles = {u"Задачи"},
     .inputColumns = {{u"Код", u"Задача", u"Дней", u"После задач"}},
     .reportColumns = {u"Код", u"Задача", u"Первый день", u"Последний день", u"Запас, дней"},
     .summaryLabels = {u"Срок, дней", u"Критических задач", u"Всего задач"},
     .sampleTsv = planSample({"Бриф", "Дизайн", "Тексты", "Разработка", "Запуск"})},
    // Plan, Kazakh
    {.windowTitle = u"Жобаларды жоспарлау",
     .reportTitle = u"Жоба кестесі",
     .tableTitles = {u"Тапсырмалар"},
     .inputColumns = {{u"Код", u"Тапсырма", u"Күн саны", u"Алдыңғы тапсырмалар"}},
     .reportColumns = {u"Код", u"Тапсырма", u"Алғашқы күн", u"Соңғы күн", u"Уақыт қоры, күн"},
     .summaryLabels = {u"Мерзім, күн", u"Маңызды тапсырмалар", u"Барлық тапсырма"},
     .sampleTsv = planSample({"Бриф", "Дизайн", "Мәтіндер", "Әзірлеу", "Іске қосу"})},
    // Plan, English
    {.windowTitle = u"Project planner",
     .reportTitle = u"Project schedule",
     .tableTitles = {u"Tasks"},
     .inputColumns = {{u"ID", u"Task", u"Days", u"Predecessors"}},
     .reportColumns = {u"ID", u"Task", u"First day", u"Last day", u"Slack in days"},
     .summaryLabels = {u"Duration in days", u"Critical tasks", u"Total tasks"},
     .sampleTsv = planSample({"Brief", "Design", "Copy", "Development", "Launch"})},
}};

// The ids of each tool's own texts: its header hint and its input tables'
// row kinds (Stock and Plan have one table).
struct ToolTexts {
    // Kept as an id, not a string, so one row serves all three languages.
    TextId hint;
    // Indexed by input table, in the order of the profile's tableTitles. Where a tool has one
    // table, the second element is zero-filled, which reads as TextId::New and not as an error, so
    // ask only for tables the tool has.
    std::array<RowKindTexts, 2> rows;
};

// One row per tool in ToolKind order. A further tool needs a row here, three in profileTable and
// larger array sizes in both; a further language also changes the factor 3 in profileFor.
constexpr std::array<ToolTexts, 3> toolTexts{{
    {TextId::StockHint, {{{TextId::StockLabel, TextId::EditHint}}}},
    {TextId::PaymentsHint,
     {{{TextId::InvoiceLabel, TextId::Move}, {TextId::PaymentLabel, TextId::Duplicate}}}},
    {TextId::PlanHint, {{{TextId::PlanLabel, TextId::Predecessor}}}},
}};

}  // namespace

// Payments in English is tool 1 and language 2, so the index is 1 * 3 + 2 = 5, the sixth entry. An
// index past 8 makes at() throw std::out_of_range, but a language value of 3 would land on the
// next tool's Russian row unnoticed. The table is built during static initialisation, so do not
// call this from another file's static initialisers.
const ToolProfile& profileFor(ToolKind tool, Language language) {
    return profileTable.at(static_cast<std::size_t>(tool) * 3 + static_cast<std::size_t>(language));
}

std::string_view toolId(ToolKind tool) { return rulesFor(tool).id; }

// The codes stand in the order of Language, and a value outside the three throws. The returned
// view stays valid after the call because it points at string literals.
std::string_view languageId(Language language) {
    static constexpr std::array<std::string_view, 3> ids = {"ru", "kk", "en"};
    return ids.at(static_cast<std::size_t>(language));
}

// Goes in two steps, from the tool to its text id and from the id to the string in the wanted
// language.
const std::u16string& toolHint(ToolKind tool, Language language) {
    return text(language, toolTexts.at(static_cast<std::size_t>(tool)).hint);
}

// For Payments, table 0 gives the invoice texts and table 1 the payment texts. A negative table
// turns into a huge unsigned index in the cast, so at() throws for it just as for 2 and above. The
// ids come back by value and the caller picks the language.
RowKindTexts rowKindTexts(ToolKind tool, int table) {
    return toolTexts.at(static_cast<std::size_t>(tool)).rows.at(static_cast<std::size_t>(table));
}

std::u16string_view windowClassName(ToolKind tool) { return rulesFor(tool).windowClass; }
