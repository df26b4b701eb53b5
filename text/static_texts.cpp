/*
 * Defines the two constant tables of fixed wording: short texts found by a string key, and nine
 * profiles with the titles, columns, labels and sample data of three tools in three languages.
 * Both are filled once during static initialisation and are const from then on. Two helpers build
 * sample TSV text around translated names while the profile table is being filled, and the
 * payments sample is one shared constant copied into three profiles. The header has to be included
 * here because its extern declarations give these const tables external linkage; without them a
 * namespace-scope const stays private to this unit.
 */
#include "text/static_texts.h"

#include <string_view>

namespace {

// The stock sample: safety days, then three products whose figures are the
// same in every language; only the names are translated.
std::string stockSample(const std::array<std::string_view, 3>& names) {
    // The first line holds one number, the safety days, and each later line has six cells in the
    // order of the stock inputColumns: name, units on hand, daily use, lead days, units per pack,
    // unit cost. With the English names the text begins "3\nA4 paper\t26\t8\t4\t5\t2400\n". Each
    // name is turned into a std::string so that + can join it to the literals around it. The array
    // must get three names: a shorter list in braces still compiles and leaves an empty first
    // cell, while a fourth name does not compile.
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
    // Each row has the four cells of the plan inputColumns: ID, name, days, predecessors. A dash
    // means no predecessor, and "C,D" lists two. The figures form two paths from A to E. A, B, D,
    // E takes 2 + 4 + 5 + 1 = 12 days and is the longest. C could end after 2 + 3 = 5 days, while
    // E has to wait for D until 2 + 4 + 5 = 11, so C has 6 days to spare. Keep the paths unequal
    // when changing a duration, or the sample no longer shows a task with slack beside critical
    // ones.
    return "A\t" + std::string(names[0]) + "\t2\t-\n" + "B\t" + std::string(names[1]) + "\t4\tA\n" +
           "C\t" + std::string(names[2]) + "\t3\tA\n" + "D\t" + std::string(names[3]) + "\t5\tB\n" +
           "E\t" + std::string(names[4]) + "\t1\tC,D\n";
}

}  // namespace

// The comparator std::less<> lets find() take a std::string_view without building a std::string
// first. The map sorts by key, so the order of the rows here has no effect, and keys are
// case-sensitive. A key written twice still compiles and leaves only one of its entries, and a
// language left out of a row becomes an empty string. The same wordings stand in
// text/text_table.cpp, "new" there being TextId::New, so a correction belongs in both places. Some
// sentences spell out limits, such as 0 to 365 days or 48 characters, and must change together
// with them.
const std::map<std::string, CatalogueEntry, std::less<>> catalogueTable = {
    {"new", {u"Новый", u"Жаңа", u"New"}},
    {"demo", {u"Пример", u"Үлгі", u"Example"}},
    {"open", {u"Открыть TSV", u"TSV ашу", u"Open TSV"}},
    {"save", {u"Сохранить TSV", u"TSV сақтау", u"Save TSV"}},
    {"export", {u"Экспорт в CSV", u"CSV шығару", u"Export CSV"}},
    {"add", {u"Добавить", u"Қосу", u"Add"}},
    {"edit", {u"Изменить", u"Өзгерту", u"Edit"}},
    {"delete", {u"Удалить", u"Жою", u"Delete"}},
    {"apply", {u"Применить", u"Қолдану", u"Apply"}},
    {"cancel", {u"Отмена", u"Бас тарту", u"Cancel"}},
    {"safety", {u"Резерв, дней", u"Қор, күн", u"Safety days"}},
    {"daysLabel",
     {u"Запас на случай задержки, дней", u"Жеткізу кешіккендегі қор, күн",
      u"Safety stock in days"}},
    {"stockLabel", {u"Товар", u"Тауар", u"Product"}},
    {"invoiceLabel", {u"Счёт", u"Шот", u"Invoice"}},
    {"paymentLabel", {u"Платёж", u"Төлем", u"Payment"}},
    {"planLabel", {u"Задача", u"Тапсырма", u"Task"}},
    {"dataType", {u"Таблица TSV", u"TSV кестесі", u"TSV data"}},
    {"csvType", {u"Отчёт CSV", u"CSV есебі", u"CSV report"}},
    {"gantt", {u"График", u"Кесте", u"Timeline"}},
    {"stockHint",
     {u"Расчёт закупки целыми упаковками с учётом срока поставки и резерва.",
      u"Жеткізу мерзімі мен қорды ескеріп, толық қаптама санын есептеу.",
      u"Order whole packs based on delivery time and safety stock."}},
    {"paymentsHint",
     {u"Сопоставление платежей со счетами по номеру. Повторы учитываются один раз.",
      u"Төлемдерді шот нөмірімен салыстыру. Бірдей төлем бір рет есептеледі.",
      u"Match payments by invoice ID. Repeated transactions are counted once."}},
    {"planHint",
     {u"Предшественники указываются через запятую. Прочерк означает, что задачу можно начинать "
      u"сразу.",
      u"Алдыңғы тапсырмаларды үтірмен бөліңіз. Сызықша бірден бастауға болатынын білдіреді.",
      u"Separate predecessor IDs with commas. Enter a dash to start a task immediately."}},
    {"tableHint",
     {u"Двойной щелчок по строке — редактирование", u"Өзгерту үшін жолды екі рет басыңыз",
      u"Double-click a row to edit"}},
    {"criticalKey",
     {u"Зелёный — критические задачи. Золотой — задачи с запасом времени.",
      u"Жасыл — маңызды тапсырмалар. Сары — уақыт қоры бар тапсырмалар.",
      u"Green marks critical tasks. Gold marks tasks with slack."}},
    {"empty",
     {u"Добавьте первую строку, чтобы получить расчёт.", u"Есептеу үшін бірінші жолды қосыңыз.",
      u"Add the first row to calculate the report."}},
    {"editHint",
     {u"Нажмите Enter для сохранения или Esc для отмены.",
      u"Сақтау үшін Enter, бас тарту үшін Esc пернесін басыңыз.",
      u"Press Enter to save or Esc to cancel."}},
    {"move",
     {u"Код счёта в связанных платежах обновится автоматически.",
      u"Төлемдердегі шот коды автоматты түрде өзгереді.",
      u"Linked payments will follow the new invoice ID."}},
    {"duplicate",
     {u"Повторяющиеся платежи с одинаковым кодом и суммой по одному счёту учитываются один раз.",
      u"Коды, сомасы және шоты бірдей төлем бір рет есептеледі.",
      u"Identical payments with the same code and invoice count only once."}},
    {"predecessor",
     {u"Коды задач через запятую, например A,B. Если предшественников нет, укажите прочерк.",
      u"Кодтарды үтірмен бөліңіз, мысалы A,B. Алдыңғы тапсырма болмаса, сызықша қойыңыз.",
      u"List task IDs separated by commas, such as A,B. Use a dash for none."}},
    {"days",
     {u"Укажите запас от 0 до 365 дней.", u"Қорды 0–365 күн аралығында көрсетіңіз.",
      u"Enter 0 to 365 days of safety stock."}},
    {"local",
     {u"Данные хранятся на вашем компьютере", u"Деректер компьютеріңізде сақталады",
      u"Data stays on this computer"}},
    {"sample", {u"Учебные данные", u"Үлгі деректер", u"Example data"}},
    {"loaded", {u"Данные загружены", u"Деректер жүктелді", u"Data loaded"}},
    {"changed",
     {u"Есть несохранённые изменения", u"Сақталмаған өзгерістер бар", u"Unsaved changes"}},
    {"saved", {u"Файл сохранён", u"Файл сақталды", u"File saved"}},
    {"unsaved",
     {u"Сохранить изменения перед продолжением?",
      u"Жалғастырмас бұрын өзгерістерді сақтау керек пе?",
      u"Save your changes before continuing?"}},
    {"clearUnsaved",
     {u"Продолжить без сохранения пустой таблицы?", u"Бос кестені сақтамай жалғастыру керек пе?",
      u"Continue without saving this empty table?"}},
    {"confirm",
     {u"Удалить выбранную строку?", u"Таңдалған жолды жою керек пе?", u"Delete the selected row?"}},
    {"invalid",
     {u"Проверьте формат и значения в файле TSV.", u"TSV файлының пішімі мен мәндерін тексеріңіз.",
      u"Check the format and values in the TSV file."}},
    {"read",
     {u"Не удалось прочитать файл. Выберите таблицу TSV в кодировке UTF-8 размером до 2 МБ.",
      u"Файл ашылмады. UTF-8 пішіміндегі 2 МБ-қа дейінгі TSV кестесін таңдаңыз.",
      u"Cannot read the file. Choose a UTF-8 TSV file up to 2 MB."}},
    {"write",
     {u"Не удалось записать файл. Проверьте доступ к папке и закройте файл в других программах.",
      u"Файлды сақтау мүмкін болмады. Қалта рұқсаттарын тексеріп, файлды басқа бағдарламаларда "
      u"жабыңыз.",
      u"Cannot save. Check folder permissions and close the file in other applications."}},
    {"limit",
     {u"Достигнут предел строк в таблице.", u"Кестедегі жол саны шегіне жетті.",
      u"The table is full."}},
    {"invoiceFirst",
     {u"Сначала добавьте счёт.", u"Алдымен шотты қосыңыз.", u"Add an invoice first."}},
    {"linkedInvoice",
     {u"У этого счёта есть платежи. Сначала измените или удалите их.",
      u"Бұл шот бойынша төлемдер бар. Алдымен оларды өзгертіңіз немесе жойыңыз.",
      u"Reassign or delete payments for this invoice first."}},
    {"numbers",
     {u"Введите целое число в диапазоне", u"Бүтін санды осы аралықта енгізіңіз",
      u"Enter a whole number in the range"}},
    {"name",
     {u"Укажите название длиной до 48 символов.",
      u"Ұзындығы 48 таңбадан аспайтын атауды енгізіңіз.", u"Enter a name of up to 48 characters."}},
    {"id",
     {u"Код должен начинаться с латинской буквы или цифры. Допустимы также дефис и знак "
      u"подчёркивания. Максимум 16 символов.",
      u"Код латын әрпінен немесе цифрдан басталуы керек. Дефис пен астын сызу белгісін қолдануға "
      u"болады. Ең көбі 16 таңба.",
      u"Use up to 16 letters A–Z, numbers, hyphens or underscores. Start with a letter or "
      u"number."}},
    {"repeat",
     {u"Это название или код уже есть в таблице.", u"Бұл атау немесе код кестеде бар.",
      u"This name or ID already exists."}},
    {"conflict",
     {u"Платёж с таким кодом уже есть, но сумма или номер счёта отличаются. Проверьте данные.",
      u"Осы кодпен басқа сомаға немесе шотқа төлем енгізілген. Деректерді тексеріңіз.",
      u"This payment ID has another amount or invoice. Check both entries."}},
    {"refs",
     {u"Перечислите коды задач через запятую без повторов.",
      u"Тапсырма кодтарын қайталамай, үтірмен бөліңіз.",
      u"List unique task IDs separated by commas."}},
    {"missing",
     {u"Указан код задачи, которой нет в таблице.", u"Мұндай тапсырма коды кестеде жоқ.",
      u"A predecessor ID is missing from the task list."}},
    {"cycle",
     {u"Задачи зависят друг от друга по кругу. Измените выделенную зависимость.",
      u"Тапсырмалар бір-біріне тәуелді. Белгіленген байланысты өзгертіңіз.",
      u"Circular dependency. Change the highlighted predecessor list."}},
};

// Position alone picks a profile: payments is tool 1 and English is language 2, so 1 * 3 + 2 = 5
// gives "Payment reconciliation". Columns and labels also go by position, so a tool's three
// profiles must list the same items in the same order. tableTitles and inputColumns have one entry
// per input table: two for payments, one for the others. In the payments sample 50000 + 35000
// settles invoice 101, 102 still lacks 18000, 103 is overpaid by 4000, and 7000 goes to the absent
// invoice 109. Designated initialisers must follow the order of ToolProfile's members.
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
