#include "text/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "document/user_message.h"
#include "tool_context.h"

namespace {

constexpr Language allLanguages[] = {Language::Russian, Language::Kazakh, Language::English};

TextId idAt(std::size_t index) { return static_cast<TextId>(index); }

// The catalogue's 52 texts come first, exactly as they were specified.
TEST(TextTable, CatalogueTextsFirstAndExactInEveryLanguage) {
    struct Specified {
        TextId id;
        std::u16string_view russian, kazakh, english;
    };
    constexpr Specified catalogue[] = {
        {TextId::New, u"Новый", u"Жаңа", u"New"},
        {TextId::Demo, u"Пример", u"Үлгі", u"Example"},
        {TextId::Open, u"Открыть TSV", u"TSV ашу", u"Open TSV"},
        {TextId::Save, u"Сохранить TSV", u"TSV сақтау", u"Save TSV"},
        {TextId::Export, u"Экспорт в CSV", u"CSV шығару", u"Export CSV"},
        {TextId::Add, u"Добавить", u"Қосу", u"Add"},
        {TextId::Edit, u"Изменить", u"Өзгерту", u"Edit"},
        {TextId::Delete, u"Удалить", u"Жою", u"Delete"},
        {TextId::Apply, u"Применить", u"Қолдану", u"Apply"},
        {TextId::Cancel, u"Отмена", u"Бас тарту", u"Cancel"},
        {TextId::Safety, u"Резерв, дней", u"Қор, күн", u"Safety days"},
        {TextId::DaysLabel, u"Запас на случай задержки, дней", u"Жеткізу кешіккендегі қор, күн",
         u"Safety stock in days"},
        {TextId::StockLabel, u"Товар", u"Тауар", u"Product"},
        {TextId::InvoiceLabel, u"Счёт", u"Шот", u"Invoice"},
        {TextId::PaymentLabel, u"Платёж", u"Төлем", u"Payment"},
        {TextId::PlanLabel, u"Задача", u"Тапсырма", u"Task"},
        {TextId::DataType, u"Таблица TSV", u"TSV кестесі", u"TSV data"},
        {TextId::CsvType, u"Отчёт CSV", u"CSV есебі", u"CSV report"},
        {TextId::Gantt, u"График", u"Кесте", u"Timeline"},
        {TextId::StockHint, u"Расчёт закупки целыми упаковками с учётом срока поставки и резерва.",
         u"Жеткізу мерзімі мен қорды ескеріп, толық қаптама санын есептеу.",
         u"Order whole packs based on delivery time and safety stock."},
        {TextId::PaymentsHint,
         u"Сопоставление платежей со счетами по номеру. Повторы учитываются один раз.",
         u"Төлемдерді шот нөмірімен салыстыру. Бірдей төлем бір рет есептеледі.",
         u"Match payments by invoice ID. Repeated transactions are counted once."},
        {TextId::PlanHint,
         u"Предшественники указываются через запятую. Прочерк означает, что задачу можно начинать "
         u"сразу.",
         u"Алдыңғы тапсырмаларды үтірмен бөліңіз. Сызықша бірден бастауға болатынын білдіреді.",
         u"Separate predecessor IDs with commas. Enter a dash to start a task immediately."},
        {TextId::TableHint, u"Двойной щелчок по строке — редактирование",
         u"Өзгерту үшін жолды екі рет басыңыз", u"Double-click a row to edit"},
        {TextId::CriticalKey, u"Зелёный — критические задачи. Золотой — задачи с запасом времени.",
         u"Жасыл — маңызды тапсырмалар. Сары — уақыт қоры бар тапсырмалар.",
         u"Green marks critical tasks. Gold marks tasks with slack."},
        {TextId::Empty, u"Добавьте первую строку, чтобы получить расчёт.",
         u"Есептеу үшін бірінші жолды қосыңыз.", u"Add the first row to calculate the report."},
        {TextId::EditHint, u"Нажмите Enter для сохранения или Esc для отмены.",
         u"Сақтау үшін Enter, бас тарту үшін Esc пернесін басыңыз.",
         u"Press Enter to save or Esc to cancel."},
        {TextId::Move, u"Код счёта в связанных платежах обновится автоматически.",
         u"Төлемдердегі шот коды автоматты түрде өзгереді.",
         u"Linked payments will follow the new invoice ID."},
        {TextId::Duplicate,
         u"Повторяющиеся платежи с одинаковым кодом и суммой по одному счёту учитываются один раз.",
         u"Коды, сомасы және шоты бірдей төлем бір рет есептеледі.",
         u"Identical payments with the same code and invoice count only once."},
        {TextId::Predecessor,
         u"Коды задач через запятую, например A,B. Если предшественников нет, укажите прочерк.",
         u"Кодтарды үтірмен бөліңіз, мысалы A,B. Алдыңғы тапсырма болмаса, сызықша қойыңыз.",
         u"List task IDs separated by commas, such as A,B. Use a dash for none."},
        {TextId::Days, u"Укажите запас от 0 до 365 дней.",
         u"Қорды 0–365 күн аралығында көрсетіңіз.", u"Enter 0 to 365 days of safety stock."},
        {TextId::Local, u"Данные хранятся на вашем компьютере",
         u"Деректер компьютеріңізде сақталады", u"Data stays on this computer"},
        {TextId::Sample, u"Учебные данные", u"Үлгі деректер", u"Example data"},
        {TextId::Loaded, u"Данные загружены", u"Деректер жүктелді", u"Data loaded"},
        {TextId::Changed, u"Есть несохранённые изменения", u"Сақталмаған өзгерістер бар",
         u"Unsaved changes"},
        {TextId::Saved, u"Файл сохранён", u"Файл сақталды", u"File saved"},
        {TextId::Unsaved, u"Сохранить изменения перед продолжением?",
         u"Жалғастырмас бұрын өзгерістерді сақтау керек пе?",
         u"Save your changes before continuing?"},
        {TextId::ClearUnsaved, u"Продолжить без сохранения пустой таблицы?",
         u"Бос кестені сақтамай жалғастыру керек пе?",
         u"Continue without saving this empty table?"},
        {TextId::Confirm, u"Удалить выбранную строку?", u"Таңдалған жолды жою керек пе?",
         u"Delete the selected row?"},
        {TextId::Invalid, u"Проверьте формат и значения в файле TSV.",
         u"TSV файлының пішімі мен мәндерін тексеріңіз.",
         u"Check the format and values in the TSV file."},
        {TextId::Read,
         u"Не удалось прочитать файл. Выберите таблицу TSV в кодировке UTF-8 размером до 2 МБ.",
         u"Файл ашылмады. UTF-8 пішіміндегі 2 МБ-қа дейінгі TSV кестесін таңдаңыз.",
         u"Cannot read the file. Choose a UTF-8 TSV file up to 2 MB."},
        {TextId::Write,
         u"Не удалось записать файл. Проверьте доступ к папке и закройте файл в других программах.",
         u"Файлды сақтау мүмкін болмады. Қалта рұқсаттарын тексеріп, файлды басқа бағдарламаларда "
         u"жабыңыз.",
         u"Cannot save. Check folder permissions and close the file in other applications."},
        {TextId::Limit, u"Достигнут предел строк в таблице.", u"Кестедегі жол саны шегіне жетті.",
         u"The table is full."},
        {TextId::InvoiceFirst, u"Сначала добавьте счёт.", u"Алдымен шотты қосыңыз.",
         u"Add an invoice first."},
        {TextId::LinkedInvoice, u"У этого счёта есть платежи. Сначала измените или удалите их.",
         u"Бұл шот бойынша төлемдер бар. Алдымен оларды өзгертіңіз немесе жойыңыз.",
         u"Reassign or delete payments for this invoice first."},
        {TextId::Numbers, u"Введите целое число в диапазоне", u"Бүтін санды осы аралықта енгізіңіз",
         u"Enter a whole number in the range"},
        {TextId::Name, u"Укажите название длиной до 48 символов.",
         u"Ұзындығы 48 таңбадан аспайтын атауды енгізіңіз.",
         u"Enter a name of up to 48 characters."},
        {TextId::Id,
         u"Код должен начинаться с латинской буквы или цифры. Допустимы также дефис и знак "
         u"подчёркивания. Максимум 16 символов.",
         u"Код латын әрпінен немесе цифрдан басталуы керек. Дефис пен астын сызу белгісін "
         u"қолдануға болады. Ең көбі 16 таңба.",
         u"Use up to 16 letters A–Z, numbers, hyphens or underscores. Start with a letter or "
         u"number."},
        {TextId::Repeat, u"Это название или код уже есть в таблице.",
         u"Бұл атау немесе код кестеде бар.", u"This name or ID already exists."},
        {TextId::Conflict,
         u"Платёж с таким кодом уже есть, но сумма или номер счёта отличаются. Проверьте данные.",
         u"Осы кодпен басқа сомаға немесе шотқа төлем енгізілген. Деректерді тексеріңіз.",
         u"This payment ID has another amount or invoice. Check both entries."},
        {TextId::Refs, u"Перечислите коды задач через запятую без повторов.",
         u"Тапсырма кодтарын қайталамай, үтірмен бөліңіз.",
         u"List unique task IDs separated by commas."},
        {TextId::Missing, u"Указан код задачи, которой нет в таблице.",
         u"Мұндай тапсырма коды кестеде жоқ.", u"A predecessor ID is missing from the task list."},
        {TextId::Cycle, u"Задачи зависят друг от друга по кругу. Измените выделенную зависимость.",
         u"Тапсырмалар бір-біріне тәуелді. Белгіленген байланысты өзгертіңіз.",
         u"Circular dependency. Change the highlighted predecessor list."},
    };
    ASSERT_EQ(std::size(catalogue), catalogueTextCount);
    for (std::size_t i = 0; i < std::size(catalogue); ++i) {
        const Specified& entry = catalogue[i];
        EXPECT_EQ(entry.id, idAt(i)) << i;
        EXPECT_EQ(text(Language::Russian, entry.id), entry.russian) << i;
        EXPECT_EQ(text(Language::Kazakh, entry.id), entry.kazakh) << i;
        EXPECT_EQ(text(Language::English, entry.id), entry.english) << i;
    }
}

// Every text in every language, one line (but the command line's help), with
// the same places for values and translated.
TEST(TextTable, EveryTextInEveryLanguage) {
    for (std::size_t i = 0; i < textCount; ++i) {
        const std::u16string& english = text(Language::English, idAt(i));
        for (const Language language : allLanguages) {
            const std::u16string& shown = text(language, idAt(i));
            EXPECT_FALSE(shown.empty()) << i;
            if (idAt(i) != TextId::UsageHelp) {
                EXPECT_EQ(shown.find_first_of(u"\r\n"), std::u16string::npos) << i;
            }
            for (const std::u16string_view mark : {u"%1", u"%2"}) {
                EXPECT_EQ(shown.find(mark) == std::u16string::npos,
                          english.find(mark) == std::u16string::npos)
                    << i;
            }
        }
        EXPECT_NE(text(Language::Russian, idAt(i)), english) << i;
    }
}

TEST(TextTable, LookupFollowsTheLanguage) {
    EXPECT_EQ(text(Language::Kazakh, TextId::Cycle),
              u"Тапсырмалар бір-біріне тәуелді. Белгіленген байланысты өзгертіңіз.");
    EXPECT_EQ(text(Language::English, TextId::Cycle),
              u"Circular dependency. Change the highlighted predecessor list.");
    const std::u16string* russian = &text(Language::Russian, TextId::Saved);
    EXPECT_EQ(*russian, u"Файл сохранён");
    EXPECT_EQ(text(Language::English, TextId::Saved), u"File saved");
    // The reference stays the stored text.
    EXPECT_EQ(*russian, u"Файл сохранён");
}

TEST(TextTable, KeepsDashesAndKazakhLettersExact) {
    EXPECT_EQ(text(Language::Russian, TextId::TableHint),
              u"Двойной щелчок по строке \u2014 редактирование");
    EXPECT_EQ(text(Language::Kazakh, TextId::Days), u"Қорды 0\u2013365 күн аралығында көрсетіңіз.");
    EXPECT_EQ(text(Language::English, TextId::Id),
              u"Use up to 16 letters A\u2013Z, numbers, hyphens or underscores. Start with a "
              u"letter or number.");
}

TEST(TextTable, FormatPutsEachValueInAsItIs) {
    struct Case {
        Language language;
        TextId id;
        std::u16string_view first, second, expected;
    };
    const Case cases[] = {
        {Language::English, TextId::ImportColumn, u"B", u"On hand",
         u"column B \u201cOn hand\u201d"},
        {Language::Kazakh, TextId::ImportColumn, u"B", u"Қалдық", u"B «Қалдық» бағаны"},
        {Language::Kazakh, TextId::ImportRow, u"12", u"", u"12-жол"},
        // A mark inside a value is the user's text, not a place for another value.
        {Language::English, TextId::UsageUnknownCommand, u"%2%1", u"x", u"unknown command '%2%1'"},
        {Language::Russian, TextId::PasteLine, u"", u"", u"Строка  в буфере обмена:"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format(c.language, c.id, {c.first, c.second}), c.expected) << c.expected.size();
    }
    EXPECT_EQ(putValues<char>("option %1 given twice", {"-o"}), "option -o given twice");
}

// A refusal is told in the language of the edge that catches it, and every
// rule has its text.
TEST(TextTable, RefusalsAreToldInTheLanguageOfTheEdge) {
    const ToolContext english{ToolKind::Stock, Language::English};
    const ToolContext kazakh{ToolKind::Stock, Language::Kazakh};
    EXPECT_EQ(english.messageOf([] { failWith(RefusalRule::Limit); }), u"The table is full.");
    EXPECT_EQ(kazakh.messageOf([] { failWith(RefusalRule::Limit); }), kazakh.text(TextId::Limit));
    for (int rule = 0; rule <= static_cast<int>(RefusalRule::ClipboardBusy); ++rule) {
        const Refusal refusal{
            .rule = static_cast<RefusalRule>(rule), .table = 0, .column = 0, .otherColumn = 0};
        EXPECT_FALSE(refusalText(refusal, ToolKind::Stock, Language::Russian).empty()) << rule;
    }
}

}  // namespace
