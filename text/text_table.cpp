/*
 * Keeps the interface and command-line texts in three languages and hands them out by a numeric id
 * and a language. The wording passes through three stages: constexpr rows of views, a compile-time
 * check that each row stands at the position its id names, and a table of owned strings filled
 * from the rows during static initialisation. After that a text is found by two array indexes,
 * with no search. Callers pass the language themselves, so nothing here reads shared state. Texts
 * with placeholders go through one more step, which builds a new string from the pattern and the
 * caller's values.
 */
#include "text/text_table.h"

#include <array>

namespace {

// One source row. It holds views and not strings so that the whole array can be constexpr and be
// examined by the static_assert further down; the views point at string literals, which last for
// the whole run. A row with fewer than three wordings still compiles, since the rest of the array
// becomes empty views, so a new row needs all three written out. A row with placeholders needs the
// same numbers in each language, because the caller passes one list of values whichever language
// is chosen.
struct TextRow {
    // Used only by the compile-time check. The look-up goes by the row's position, and the id is
    // not copied into the owned table. It is what ties a row to its place: without it, a row
    // inserted in the wrong spot would shift the texts after it, and the callers would get wrong
    // wording with no error.
    TextId id;
    // Russian, Kazakh and English, in Language order.
    std::array<std::u16string_view, 3> texts;
};

// One row per id, in the order of TextId (a new text: see text/text_table.h).
// In the features' texts "%1" and "%2" stand for the values the caller puts in.
constexpr TextRow rows[] = {
    {TextId::New, {u"Новый", u"Жаңа", u"New"}},
    {TextId::Demo, {u"Пример", u"Үлгі", u"Example"}},
    {TextId::Open, {u"Открыть TSV", u"TSV ашу", u"Open TSV"}},
    {TextId::Save, {u"Сохранить TSV", u"TSV сақтау", u"Save TSV"}},
    {TextId::Export, {u"Экспорт в CSV", u"CSV шығару", u"Export CSV"}},
    {TextId::Add, {u"Добавить", u"Қосу", u"Add"}},
    {TextId::Edit, {u"Изменить", u"Өзгерту", u"Edit"}},
    {TextId::Delete, {u"Удалить", u"Жою", u"Delete"}},
    {TextId::Apply, {u"Применить", u"Қолдану", u"Apply"}},
    {TextId::Cancel, {u"Отмена", u"Бас тарту", u"Cancel"}},
    {TextId::Safety, {u"Резерв, дней", u"Қор, күн", u"Safety days"}},
    {TextId::DaysLabel,
     {u"Запас на случай задержки, дней", u"Жеткізу кешіккендегі қор, күн",
      u"Safety stock in days"}},
    {TextId::StockLabel, {u"Товар", u"Тауар", u"Product"}},
    {TextId::InvoiceLabel, {u"Счёт", u"Шот", u"Invoice"}},
    {TextId::PaymentLabel, {u"Платёж", u"Төлем", u"Payment"}},
    {TextId::PlanLabel, {u"Задача", u"Тапсырма", u"Task"}},
    {TextId::DataType, {u"Таблица TSV", u"TSV кестесі", u"TSV data"}},
    {TextId::CsvType, {u"Отчёт CSV", u"CSV есебі", u"CSV report"}},
    {TextId::Gantt, {u"График", u"Кесте", u"Timeline"}},
    {TextId::StockHint,
     {u"Расчёт закупки целыми упаковками с учётом срока поставки и резерва.",
      u"Жеткізу мерзімі мен қорды ескеріп, толық қаптама санын есептеу.",
      u"Order whole packs based on delivery time and safety stock."}},
    {TextId::PaymentsHint,
     {u"Сопоставление платежей со счетами по номеру. Повторы учитываются один раз.",
      u"Төлемдерді шот нөмірімен салыстыру. Бірдей төлем бір рет есептеледі.",
      u"Match payments by invoice ID. Repeated transactions are counted once."}},
    {TextId::PlanHint,
     {u"Предшественники указываются через запятую. Прочерк означает, что задачу можно начинать "
      u"сразу.",
      u"Алдыңғы тапсырмаларды үтірмен бөліңіз. Сызықша бірден бастауға болатынын білдіреді.",
      u"Separate predecessor IDs with commas. Enter a dash to start a task immediately."}},
    {TextId::TableHint,
     {u"Двойной щелчок по строке — редактирование", u"Өзгерту үшін жолды екі рет басыңыз",
      u"Double-click a row to edit"}},
    {TextId::CriticalKey,
     {u"Зелёный — критические задачи. Золотой — задачи с запасом времени.",
      u"Жасыл — маңызды тапсырмалар. Сары — уақыт қоры бар тапсырмалар.",
      u"Green marks critical tasks. Gold marks tasks with slack."}},
    {TextId::Empty,
     {u"Добавьте первую строку, чтобы получить расчёт.", u"Есептеу үшін бірінші жолды қосыңыз.",
      u"Add the first row to calculate the report."}},
    {TextId::EditHint,
     {u"Нажмите Enter для сохранения или Esc для отмены.",
      u"Сақтау үшін Enter, бас тарту үшін Esc пернесін басыңыз.",
      u"Press Enter to save or Esc to cancel."}},
    {TextId::Move,
     {u"Код счёта в связанных платежах обновится автоматически.",
      u"Төлемдердегі шот коды автоматты түрде өзгереді.",
      u"Linked payments will follow the new invoice ID."}},
    {TextId::Duplicate,
     {u"Повторяющиеся платежи с одинаковым кодом и суммой по одному счёту учитываются один раз.",
      u"Коды, сомасы және шоты бірдей төлем бір рет есептеледі.",
      u"Identical payments with the same code and invoice count only once."}},
    {TextId::Predecessor,
     {u"Коды задач через запятую, например A,B. Если предшественников нет, укажите прочерк.",
      u"Кодтарды үтірмен бөліңіз, мысалы A,B. Алдыңғы тапсырма болмаса, сызықша қойыңыз.",
      u"List task IDs separated by commas, such as A,B. Use a dash for none."}},
    {TextId::Days,
     {u"Укажите запас от 0 до 365 дней.", u"Қорды 0–365 күн аралығында көрсетіңіз.",
      u"Enter 0 to 365 days of safety stock."}},
    {TextId::Local,
     {u"Данные хранятся на вашем компьютере", u"Деректер компьютеріңізде сақталады",
      u"Data stays on this computer"}},
    {TextId::Sample, {u"Учебные данные", u"Үлгі деректер", u"Example data"}},
    {TextId::Loaded, {u"Данные загружены", u"Деректер жүктелді", u"Data loaded"}},
    {TextId::Changed,
     {u"Есть несохранённые изменения", u"Сақталмаған өзгерістер бар", u"Unsaved changes"}},
    {TextId::Saved, {u"Файл сохранён", u"Файл сақталды", u"File saved"}},
    {TextId::Unsaved,
     {u"Сохранить изменения перед продолжением?",
      u"Жалғастырмас бұрын өзгерістерді сақтау керек пе?",
      u"Save your changes before continuing?"}},
    {TextId::ClearUnsaved,
     {u"Продолжить без сохранения пустой таблицы?", u"Бос кестені сақтамай жалғастыру керек пе?",
      u"Continue without saving this empty table?"}},
    {TextId::Confirm,
     {u"Удалить выбранную строку?", u"Таңдалған жолды жою керек пе?", u"Delete the selected row?"}},
    {TextId::Invalid,
     {u"Проверьте формат и значения в файле TSV.", u"TSV файлының пішімі мен мәндерін тексеріңіз.",
      u"Check the format and values in the TSV file."}},
    {TextId::Read,
     {u"Не удалось прочитать файл. Выберите таблицу TSV в кодировке UTF-8 размером до 2 МБ.",
      u"Файл ашылмады. UTF-8 пішіміндегі 2 МБ-қа дейінгі TSV кестесін таңдаңыз.",
      u"Cannot read the file. Choose a UTF-8 TSV file up to 2 MB."}},
    {TextId::Write,
     {u"Не удалось записать файл. Проверьте доступ к папке и закройте файл в других программах.",
      u"Файлды сақтау мүмкін болмады. Қалта рұқсаттарын тексеріп, файлды басқа бағдарламаларда "
      u"жабыңыз.",
      u"Cannot save. Check folder permissions and close the file in other applications."}},
    {TextId::Limit,
     {u"Достигнут предел строк в таблице.", u"Кестедегі жол саны шегіне жетті.",
      u"The table is full."}},
    {TextId::InvoiceFirst,
     {u"Сначала добавьте счёт.", u"Алдымен шотты қосыңыз.", u"Add an invoice first."}},
    {TextId::LinkedInvoice,
     {u"У этого счёта есть платежи. Сначала измените или удалите их.",
      u"Бұл шот бойынша төлемдер бар. Алдымен оларды өзгертіңіз немесе жойыңыз.",
      u"Reassign or delete payments for this invoice first."}},
    {TextId::Numbers,
     {u"Введите целое число в диапазоне", u"Бүтін санды осы аралықта енгізіңіз",
      u"Enter a whole number in the range"}},
    {TextId::Name,
     {u"Укажите название длиной до 48 символов.",
      u"Ұзындығы 48 таңбадан аспайтын атауды енгізіңіз.", u"Enter a name of up to 48 characters."}},
    {TextId::Id,
     {u"Код должен начинаться с латинской буквы или цифры. Допустимы также дефис и знак "
      u"подчёркивания. Максимум 16 символов.",
      u"Код латын әрпінен немесе цифрдан басталуы керек. Дефис пен астын сызу белгісін қолдануға "
      u"болады. Ең көбі 16 таңба.",
      u"Use up to 16 letters A–Z, numbers, hyphens or underscores. Start with a letter or "
      u"number."}},
    {TextId::Repeat,
     {u"Это название или код уже есть в таблице.", u"Бұл атау немесе код кестеде бар.",
      u"This name or ID already exists."}},
    {TextId::Conflict,
     {u"Платёж с таким кодом уже есть, но сумма или номер счёта отличаются. Проверьте данные.",
      u"Осы кодпен басқа сомаға немесе шотқа төлем енгізілген. Деректерді тексеріңіз.",
      u"This payment ID has another amount or invoice. Check both entries."}},
    {TextId::Refs,
     {u"Перечислите коды задач через запятую без повторов.",
      u"Тапсырма кодтарын қайталамай, үтірмен бөліңіз.",
      u"List unique task IDs separated by commas."}},
    {TextId::Missing,
     {u"Указан код задачи, которой нет в таблице.", u"Мұндай тапсырма коды кестеде жоқ.",
      u"A predecessor ID is missing from the task list."}},
    {TextId::Cycle,
     {u"Задачи зависят друг от друга по кругу. Измените выделенную зависимость.",
      u"Тапсырмалар бір-біріне тәуелді. Белгіленген байланысты өзгертіңіз.",
      u"Circular dependency. Change the highlighted predecessor list."}},
    // The features beside the catalogue.
    // Spreadsheet import: where a refused cell is, and why.
    {TextId::ImportRow, {u"строка %1", u"%1-жол", u"row %1"}},
    {TextId::ImportColumn, {u"столбец %1 «%2»", u"%1 «%2» бағаны", u"column %1 “%2”"}},
    {TextId::ImportExtraColumn, {u"столбец %1", u"%1 бағаны", u"column %1"}},
    {TextId::ImportTagColumn, {u"Тип строки", u"Жол түрі", u"Row type"}},
    {TextId::ImportNumber,
     {u"Введите целое число без знака и дробной части, например 1 234 или 1 234,00.",
      u"Таңбасы мен бөлшегі жоқ бүтін санды енгізіңіз, мысалы 1 234 немесе 1 234,00.",
      u"Enter a whole number without a sign or fraction, such as 1 234 or 1 234,00."}},
    {TextId::ImportAmbiguousNumber,
     {u"Число можно прочитать двумя способами. Напишите %1 или %2 либо укажите десятичный знак: "
      u"--decimal-mark comma или period.",
      u"Санды екі түрлі оқуға болады. %1 немесе %2 деп жазыңыз не ондық белгіні көрсетіңіз: "
      u"--decimal-mark comma немесе period.",
      u"The number can be read two ways. Write %1 or %2, or give the decimal mark: "
      u"--decimal-mark comma or period."}},
    {TextId::ImportMarkDisagrees,
     {u"Десятичный знак здесь «%1», а у этого числа — «%2». Запишите все числа с одним "
      u"десятичным знаком.",
      u"Мұнда ондық белгі «%1», ал бұл санда — «%2». Барлық сандарды бір ондық белгімен "
      u"жазыңыз.",
      u"The decimal mark here is “%1”, but this number has “%2”. Write all numbers with the "
      u"same decimal mark."}},
    {TextId::ImportHeaderDigits,
     {u"Если это строка заголовков, в столбцах чисел в ней не должно быть цифр; или укажите "
      u"--header yes.",
      u"Егер бұл тақырып жолы болса, сан бағандарында цифр болмауы керек; немесе --header yes "
      u"көрсетіңіз.",
      u"If this is a title row, it must hold no digits in number columns; or give --header "
      u"yes."}},
    {TextId::ImportTitlePlace,
     {u"Здесь стоит заголовок другого столбца таблицы, «%1». Расставьте столбцы в порядке "
      u"таблицы или назовите все столбцы так, как их называет программа.",
      u"Мұнда кестенің басқа бағанының тақырыбы тұр: «%1». Бағандарды кесте ретімен қойыңыз "
      u"немесе барлық бағанды бағдарламадағыдай атаңыз.",
      u"This is the title of another column of the table, “%1”. Put the columns in the "
      u"table's order, or title every column as the tool does."}},
    {TextId::ImportHiddenMark,
     {u"В ячейке есть невидимый знак направления текста или метка порядка байтов (U+202A–U+202E, "
      u"U+2066–U+2069, U+FEFF), из-за которых текст выглядит иначе. Введите ячейку заново.",
      u"Ұяшықта мәтін бағытының көрінбейтін белгісі немесе байт реті белгісі бар (U+202A–U+202E, "
      u"U+2066–U+2069, U+FEFF), сондықтан мәтін басқаша көрінеді. Ұяшықты қайта теріңіз.",
      u"The cell holds an invisible direction mark or byte-order mark (U+202A–U+202E, "
      u"U+2066–U+2069, U+FEFF) that makes its text show as something else. Type the cell "
      u"again."}},
    {TextId::ImportTag,
     {u"Укажите I для счёта или P для платежа.", u"Шот үшін I, төлем үшін P көрсетіңіз.",
      u"Enter I for an invoice or P for a payment."}},
    {TextId::ImportExtraCell,
     {u"Лишняя ячейка справа от последнего столбца таблицы. Удалите её.",
      u"Кестенің соңғы бағанынан кейін артық ұяшық бар. Оны жойыңыз.",
      u"An extra cell after the table's last column. Remove it."}},
    {TextId::ImportCellText,
     {u"Ячейка длиннее 2048 байт или содержит управляющие символы, например табуляцию.",
      u"Ұяшық 2048 байттан ұзын немесе басқару таңбалары бар, мысалы табуляция.",
      u"The cell is longer than 2048 bytes or holds control characters such as a tab."}},
    {TextId::ImportLineBreak,
     {u"В ячейке есть перенос строки. Уберите его в таблице и сохраните файл снова.",
      u"Ұяшықта жол ауыстыру бар. Оны кестеде алып тастап, файлды қайта сақтаңыз.",
      u"The cell holds a line break. Remove it in the spreadsheet and save the file again."}},
    {TextId::ImportQuote,
     {u"Кавычки в ячейке не закрыты или за ними идёт текст.",
      u"Ұяшықтағы тырнақша жабылмаған немесе одан кейін мәтін бар.",
      u"A quote in the cell is not closed or is followed by text."}},
    {TextId::ImportEncoding,
     {u"Текст файла повреждён или записан не в той кодировке (UTF-8, UTF-16, Windows-1251).",
      u"Файл мәтіні бүлінген немесе басқа кодтаумен жазылған (UTF-8, UTF-16, Windows-1251).",
      u"The file's text is damaged or not in its encoding (UTF-8, UTF-16, Windows-1251)."}},
    {TextId::ImportEncodingNamed,
     {u"Текст файла похож на %1, но записан в нём с ошибками. Сохраните файл снова в UTF-8.",
      u"Файл мәтіні %1 сияқты, бірақ онда қателермен жазылған. Файлды UTF-8 ретінде қайта "
      u"сақтаңыз.",
      u"The file's text looks like %1 but is not well-formed in it. Save the file again as "
      u"UTF-8."}},
    {TextId::ImportDamagedUtf8,
     {u"В ячейке есть байты не в UTF-8, хотя остальной файл записан в UTF-8. Введите ячейку "
      u"заново и снова сохраните файл в UTF-8.",
      u"Ұяшықта UTF-8 емес байттар бар, ал файлдың қалғаны UTF-8 түрінде. Ұяшықты қайта теріп, "
      u"файлды UTF-8 ретінде қайта сақтаңыз.",
      u"The cell holds bytes that are not UTF-8, while the rest of the file is UTF-8. Type the "
      u"cell again and save the file as UTF-8 again."}},
    {TextId::ImportSeparator,
     {u"Не удалось разделить строки на столбцы таблицы. Сохраните её как CSV с разделителем "
      u"«;» или «,» или как текст с табуляцией.",
      u"Жолдарды кесте бағандарына бөлу мүмкін болмады. Оны «;» немесе «,» бөлгішті CSV "
      u"немесе табуляциялы мәтін ретінде сақтаңыз.",
      u"Cannot split the rows into the table's columns. Save the sheet as CSV with \";\" or "
      u"\",\" or as tab-separated text."}},
    {TextId::ImportSafetyDays,
     {u"В файле нет резерва в днях. Добавьте первой строкой одно число или укажите "
      u"--safety-days.",
      u"Файлда қор күндері жоқ. Бірінші жолға бір сан қосыңыз немесе --safety-days көрсетіңіз.",
      u"The file holds no safety days. Add a first row with one number, or give "
      u"--safety-days."}},
    {TextId::ImportNoRows,
     {u"В файле нет строк с данными.", u"Файлда деректер жолдары жоқ.",
      u"The file holds no data rows."}},
    // A file other than the tools' own TSV file that cannot be read, and why;
    // a save that failed for a full disk.
    {TextId::FileUnreadable,
     {u"Не удалось прочитать файл. Проверьте, что он на месте и у вас есть право его открыть.",
      u"Файлды оқу мүмкін болмады. Оның орнында екенін және оны ашуға құқығыңыз бар екенін "
      u"тексеріңіз.",
      u"Cannot read the file. Check that it is there and that you may open it."}},
    {TextId::FileEmpty,
     {u"Файл пуст. Сохраните в него таблицу снова.", u"Файл бос. Кестені оған қайта сақтаңыз.",
      u"The file is empty. Save the sheet into it again."}},
    {TextId::FileTooLarge,
     {u"Файл больше 2 МБ. Сохраните только строки таблицы или разделите их на несколько файлов.",
      u"Файл 2 МБ-тан үлкен. Тек кесте жолдарын сақтаңыз немесе оларды бірнеше файлға бөліңіз.",
      u"The file is larger than 2 MB. Save only the table's rows, or split them into several "
      u"files."}},
    {TextId::FileLocked,
     {u"Файл открыт в другой программе. Закройте его там и попробуйте снова.",
      u"Файл басқа бағдарламада ашық. Оны сонда жауып, қайталап көріңіз.",
      u"The file is open in another program. Close it there and try again."}},
    {TextId::FileName,
     {u"Не удалось прочитать имя файла: в нём есть знаки, которые нельзя преобразовать. "
      u"Переименуйте файл и попробуйте снова.",
      u"Файл атауын оқу мүмкін болмады: онда түрлендіруге болмайтын таңбалар бар. Файлдың атын "
      u"өзгертіп, қайталап көріңіз.",
      u"Cannot read the file name: it holds characters that cannot be converted. Rename the "
      u"file and try again."}},
    {TextId::DiskFull,
     {u"Не удалось сохранить файл: диск заполнен. Освободите на нём место или сохраните файл на "
      u"другой диск.",
      u"Файлды сақтау мүмкін болмады: диск толы. Онда орын босатыңыз немесе файлды басқа дискке "
      u"сақтаңыз.",
      u"Cannot save: the disk is full. Free some space on it, or save to another disk."}},
    {TextId::ImportSheet, {u"лист «%1»", u"«%1» парағы", u"sheet “%1”"}},
    {TextId::ImportFraction,
     {u"В ячейке дробное число. Введите целое число, например 1 234.",
      u"Ұяшықта бөлшек сан бар. Бүтін санды енгізіңіз, мысалы 1 234.",
      u"The cell holds a fraction. Enter a whole number, such as 1 234."}},
    {TextId::ImportDate,
     {u"В ячейке дата или время. Введите число, а не дату.",
      u"Ұяшықта күн немесе уақыт бар. Күнді емес, санды енгізіңіз.",
      u"The cell holds a date or time. Enter the number, not a date."}},
    {TextId::ImportNotText,
     {u"В ячейке дробное число или дата. Запишите значение как текст.",
      u"Ұяшықта бөлшек сан немесе күн бар. Мәнді мәтін ретінде жазыңыз.",
      u"The cell holds a fraction or a date. Write the value as text."}},
    {TextId::ImportBoolean,
     {u"В ячейке логическое значение (ИСТИНА или ЛОЖЬ). Введите число или текст.",
      u"Ұяшықта логикалық мән (АҚИҚАТ немесе ЖАЛҒАН) бар. Сан немесе мәтін енгізіңіз.",
      u"The cell holds TRUE or FALSE. Enter a number or text."}},
    {TextId::ImportErrorValue,
     {u"В ячейке ошибка %1. Исправьте формулу в таблице.",
      u"Ұяшықта %1 қатесі бар. Кестедегі формуланы түзетіңіз.",
      u"The cell holds the error %1. Correct the formula in the spreadsheet."}},
    {TextId::ImportFormula,
     {u"Формула в ячейке сохранена без значения. Откройте книгу в табличном редакторе, "
      u"сохраните её и импортируйте снова.",
      u"Ұяшықтағы формула мәнсіз сақталған. Кітапты кесте редакторында ашып, сақтаңыз да, "
      u"қайта импорттаңыз.",
      u"The cell's formula was saved without its value. Open the workbook in the spreadsheet, "
      u"save it and import it again."}},
    {TextId::WorkbookDamaged,
     {u"Книга повреждена и не читается. Сохраните её заново в табличном редакторе.",
      u"Кітап бүлінген, оқылмайды. Оны кесте редакторында қайта сақтаңыз.",
      u"The workbook is damaged and cannot be read. Save it again in the spreadsheet."}},
    {TextId::WorkbookEncrypted,
     {u"Книга защищена паролем. Сохраните её без пароля.",
      u"Кітап құпиясөзбен қорғалған. Оны құпиясөзсіз сақтаңыз.",
      u"The workbook is protected by a password. Save it without one."}},
    {TextId::WorkbookUnsafe,
     {u"В книге есть путь к файлу за её пределами. Такая книга не принимается.",
      u"Кітапта оның сыртына апаратын файл жолы бар. Мұндай кітап қабылданбайды.",
      u"The workbook holds a file path that leads outside it. Such a workbook is refused."}},
    {TextId::WorkbookTooLarge,
     {u"Книга слишком велика: не больше 16 МБ, 10 000 частей, 32 МБ на распакованную часть и "
      u"64 МБ всего.",
      u"Кітап тым үлкен: ең көбі 16 МБ, 10 000 бөлік, ашылған бөлікке 32 МБ және барлығы "
      u"64 МБ.",
      u"The workbook is too large: at most 16 MB, 10,000 parts, 32 MB per unpacked part and "
      u"64 MB in all."}},
    {TextId::WorkbookNotWorkbook,
     {u"Файл — ZIP-архив, но не книга .xlsx или .ods.",
      u"Файл ZIP мұрағаты, бірақ .xlsx немесе .ods кітабы емес.",
      u"The file is a ZIP archive but no .xlsx or .ods workbook."}},
    {TextId::WorkbookNoSheet,
     {u"В книге нет листа «%1». Листы книги: %2.", u"Кітапта «%1» парағы жоқ. Кітап парақтары: %2.",
      u"The workbook has no sheet “%1”. Its sheets: %2."}},
    {TextId::WorkbookNoVisibleSheet,
     {u"В книге нет видимых листов.", u"Кітапта көрінетін парақ жоқ.",
      u"The workbook has no visible sheet."}},
    // The command line: an output that is its own input, the usage and its
    // problems (option names and values stay as they are typed).
    {TextId::SameFile,
     {u"Файл результата совпадает с исходным файлом. Укажите для результата другое имя.",
      u"Нәтиже файлы бастапқы файлмен бірдей. Нәтиже үшін басқа атау көрсетіңіз.",
      u"The output file is the input file. Choose another name for the output."}},
    {TextId::UsageHeading, {u"Использование:", u"Қолданылуы:", u"Usage:"}},
    {TextId::UsageHelp,
     {u"Команды:\n"
      u"  report     отчёт по FILE: байты CSV, которые записывает «Экспорт в CSV»,\n"
      u"             с --format table выровненная таблица для терминала, с --format\n"
      u"             html страница для просмотра и печати с карточками и графиком\n"
      u"  normalize  FILE, проверенный и записанный так, как его записывает\n"
      u"             «Сохранить TSV»\n"
      u"  import     лист, сохранённый электронной таблицей как CSV или текст (строка\n"
      u"             заголовков, ячейки в кавычках, числа как на экране, UTF-8, UTF-16\n"
      u"             или Windows-1251), записанный так, как его записывает\n"
      u"             «Сохранить TSV»\n"
      u"Параметры:\n"
      u"  --tool     инструмент, данные которого содержит FILE\n"
      u"  --lang     язык заголовков и сообщений (по умолчанию язык пользователя)\n"
      u"  -o OUT     сохранить в OUT (.csv или .html для report, .tsv для normalize и\n"
      u"             import), а не выводить на стандартный вывод\n"
      u"  --safety-days  импорт склада: резерв в днях, иначе первая строка с одним числом\n"
      u"  --encoding, --separator, --header  импорт: вместо того, что видно из файла\n"
      u"  --decimal-mark  импорт: десятичный знак чисел вроде 1,500, которые иначе можно\n"
      u"             прочитать двумя способами\n"
      u"  --invoices, --payments  импорт платежей из двух листов: код счёта и сумма;\n"
      u"             код платежа, код счёта и сумма (иначе один лист, строки которого\n"
      u"             начинаются с I или P)\n"
      u"  --statement FILE  импорт платежей: входящие платежи банковской выписки\n"
      u"             (1CClientBankExchange) после счетов --invoices (лист или TSV платежей,\n"
      u"             его платежи сохраняются); можно указать несколько выписок\n"
      u"  --round-tiyn  округлить суммы выписки с тиынами до целых тенге\n"
      u"Код выхода: 0 готово, 1 FILE или OUT отклонён (сообщение в стандартном\n"
      u"потоке ошибок), 2 командную строку нельзя выполнить.\n",
      u"Командалар:\n"
      u"  report     FILE есебі: «CSV шығару» жазатын CSV байттары, --format table\n"
      u"             арқылы терминалға арналған тураланған кесте, --format html\n"
      u"             арқылы карточкалары мен кестесі бар қарауға және басып шығаруға\n"
      u"             арналған бет\n"
      u"  normalize  «TSV сақтау» жазатындай тексеріліп жазылған FILE\n"
      u"  import     электрондық кесте CSV немесе мәтін ретінде сақтаған парақ (тақырып\n"
      u"             жолы, тырнақшадағы ұяшықтар, экрандағыдай сандар, UTF-8, UTF-16\n"
      u"             немесе Windows-1251), «TSV сақтау» жазатындай жазылған\n"
      u"Параметрлер:\n"
      u"  --tool     FILE деректері қай құралға тиесілі\n"
      u"  --lang     тақырыптар мен хабарлар тілі (әдепкі: пайдаланушы тілі)\n"
      u"  -o OUT     стандартты шығысқа емес, OUT файлына сақтау (report үшін .csv\n"
      u"             немесе .html, normalize және import үшін .tsv)\n"
      u"  --safety-days  қойма импорты: қор күндері, әйтпесе бір саны бар бірінші жол\n"
      u"  --encoding, --separator, --header  импорт: файлдан көрінетіннің орнына\n"
      u"  --decimal-mark  импорт: әйтпесе екі түрлі оқылатын 1,500 сияқты сандардың\n"
      u"             ондық белгісі\n"
      u"  --invoices, --payments  төлемдерді екі парақтан импорттау: шот коды мен сома;\n"
      u"             төлем коды, шот коды мен сома (әйтпесе жолдары I немесе P деп\n"
      u"             басталатын бір парақ)\n"
      u"  --statement FILE  төлемдер импорты: банк үзіндісінің (1CClientBankExchange)\n"
      u"             кіріс төлемдері --invoices шоттарынан кейін (парақ немесе төлемдер\n"
      u"             TSV файлы, оның төлемдері сақталады); бірнеше үзінді беруге болады\n"
      u"  --round-tiyn  үзіндінің тиыны бар сомаларын бүтін теңгеге дөңгелектеу\n"
      u"Шығу коды: 0 орындалды, 1 FILE немесе OUT қабылданбады (хабар стандартты\n"
      u"қате ағынында), 2 пәрмен жолын орындау мүмкін емес.\n",
      u"Commands:\n"
      u"  report     the report of FILE: the CSV bytes that Export CSV writes, with\n"
      u"             --format table an aligned table for the terminal, with --format\n"
      u"             html one page to view or print, with the cards and the timeline\n"
      u"  normalize  FILE checked and written as Save TSV writes it\n"
      u"  import     a sheet saved by a spreadsheet as CSV or text (header row, quoted\n"
      u"             cells, numbers as shown, UTF-8, UTF-16 or Windows-1251) written\n"
      u"             as Save TSV writes it\n"
      u"Options:\n"
      u"  --tool     the tool whose data FILE holds\n"
      u"  --lang     language of titles and messages (default: the user's language)\n"
      u"  -o OUT     save to OUT (.csv or .html for report, .tsv for normalize and import),\n"
      u"             not to standard output\n"
      u"  --safety-days  stock import: the safety days, else a first row with one number\n"
      u"  --encoding, --separator, --header  import: instead of what the file shows\n"
      u"  --decimal-mark  import: the decimal mark of numbers such as 1,500 that read\n"
      u"             two ways otherwise\n"
      u"  --invoices, --payments  payments import from two sheets: invoice ID and amount;\n"
      u"             payment ID, invoice ID and amount (else one sheet whose rows start\n"
      u"             with I or P)\n"
      u"  --statement FILE  payments import: the incoming payments of a bank statement\n"
      u"             (1CClientBankExchange) after the invoices of --invoices (a sheet, or a\n"
      u"             payments TSV whose payments are kept); may be given more than once\n"
      u"  --round-tiyn  round the statement's amounts with tiyn to whole tenge\n"
      u"Exit status: 0 done, 1 FILE or OUT refused (the message is on standard error),\n"
      u"2 a command line that cannot be run.\n"}},
    {TextId::UsageNoCommand,
     {u"не указана команда", u"команда көрсетілмеген", u"no command given"}},
    {TextId::UsageUnknownCommand,
     {u"неизвестная команда '%1'", u"белгісіз команда '%1'", u"unknown command '%1'"}},
    {TextId::UsageUnknownTool,
     {u"неизвестный инструмент '%1'", u"белгісіз құрал '%1'", u"unknown tool '%1'"}},
    {TextId::UsageUnknownLanguage,
     {u"неизвестный язык '%1'", u"белгісіз тіл '%1'", u"unknown language '%1'"}},
    {TextId::UsageUnknownFormat,
     {u"неизвестный формат '%1'", u"белгісіз пішім '%1'", u"unknown format '%1'"}},
    {TextId::UsageUnknownEncoding,
     {u"неизвестная кодировка '%1'", u"белгісіз кодтау '%1'", u"unknown encoding '%1'"}},
    {TextId::UsageUnknownSeparator,
     {u"неизвестный разделитель '%1'", u"белгісіз бөлгіш '%1'", u"unknown separator '%1'"}},
    {TextId::UsageUnknownDecimalMark,
     {u"неизвестный десятичный знак '%1'", u"белгісіз ондық белгі '%1'",
      u"unknown decimal mark '%1'"}},
    {TextId::UsageUnknownHeader,
     {u"неизвестный выбор строки заголовков '%1'", u"тақырып жолы үшін белгісіз таңдау '%1'",
      u"unknown header choice '%1'"}},
    {TextId::UsageTwoSheetsTool,
     {u"--invoices и --payments используются только с --tool payments",
      u"--invoices пен --payments тек --tool payments үшін",
      u"--invoices and --payments are for --tool payments"}},
    {TextId::UsageTwoSheetsAndFile,
     {u"укажите FILE или --invoices и --payments, но не всё вместе",
      u"FILE немесе --invoices пен --payments көрсетіңіз, бәрін бірге емес",
      u"give FILE or --invoices and --payments, not both"}},
    {TextId::UsageTwoSheetsTogether,
     {u"--invoices и --payments указываются вместе", u"--invoices пен --payments бірге беріледі",
      u"--invoices and --payments go together"}},
    {TextId::UsageStatementTool,
     {u"--statement используется только с --tool payments", u"--statement тек --tool payments үшін",
      u"--statement is for --tool payments"}},
    {TextId::UsageStatementInvoices,
     {u"для --statement нужны счета: --invoices FILE",
      u"--statement үшін шоттар қажет: --invoices FILE",
      u"--statement needs the invoices: --invoices FILE"}},
    {TextId::UsageStatementAlone,
     {u"--statement указывается без FILE и --payments",
      u"--statement FILE мен --payments жоқ беріледі",
      u"--statement goes without FILE and --payments"}},
    {TextId::UsageRoundTiyn,
     {u"--round-tiyn используется только с --statement", u"--round-tiyn тек --statement үшін",
      u"--round-tiyn is for --statement"}},
    {TextId::UsageSafetyDaysTool,
     {u"--safety-days используется только с --tool stock", u"--safety-days тек --tool stock үшін",
      u"--safety-days is for --tool stock"}},
    {TextId::UsageUnknownOption,
     {u"неизвестный параметр '%1'", u"белгісіз параметр '%1'", u"unknown option '%1'"}},
    {TextId::UsageNoArguments,
     {u"%1 не принимает аргументов", u"%1 аргумент қабылдамайды", u"%1 takes no arguments"}},
    {TextId::UsageOptionTwice,
     {u"параметр %1 указан дважды", u"%1 параметрі екі рет берілген", u"option %1 given twice"}},
    {TextId::UsageNeedsValue,
     {u"параметру %1 нужно значение", u"%1 параметріне мән қажет", u"option %1 needs a value"}},
    {TextId::UsageNoTool,
     {u"параметр --tool обязателен", u"--tool параметрі міндетті", u"option --tool is required"}},
    {TextId::UsageNoInput,
     {u"не указан входной файл", u"кіріс файлы көрсетілмеген", u"no input file given"}},
    {TextId::UsageExtraInput,
     {u"указано больше одного входного файла", u"бірнеше кіріс файлы берілген",
      u"more than one input file"}},
    {TextId::UsageTableToFile,
     {u"формат table предназначен для терминала; с -o используйте --format csv или html",
      u"table пішімі терминалға арналған; -o бар кезде --format csv не html қолданыңыз",
      u"the table format is for the terminal; use --format csv or html with -o"}},
    {TextId::UsageOutputExtension,
     {u"для -o нужно имя файла, оканчивающееся на %1",
      u"-o үшін %1 деп аяқталатын файл атауы қажет", u"option -o needs a file name ending in %1"}},
    {TextId::UsageNotForWorkbook,
     {u"%1 не используется для книги .xlsx или .ods", u"%1 .xlsx не .ods кітабы үшін қолданылмайды",
      u"%1 is not for an .xlsx or .ods workbook"}},
    {TextId::UsageOnlyForWorkbook,
     {u"%1 используется только для книги .xlsx или .ods", u"%1 тек .xlsx не .ods кітабы үшін",
      u"%1 is only for an .xlsx or .ods workbook"}},
    {TextId::UsageSheetForFile,
     {u"--sheet используется только с FILE; для --invoices есть --invoices-sheet и "
      u"--payments-sheet",
      u"--sheet тек FILE үшін; --invoices үшін --invoices-sheet пен --payments-sheet бар",
      u"--sheet is for FILE; --invoices takes --invoices-sheet and --payments-sheet"}},
    {TextId::UsageSheetForTables,
     {u"%1 используется только с --invoices и --payments", u"%1 тек --invoices пен --payments үшін",
      u"%1 is for --invoices and --payments"}},
    // The window: the spreadsheet files of the open dialog.
    {TextId::SpreadsheetType,
     {u"Книги, таблицы CSV и текст", u"Кітаптар, CSV кестелері және мәтін",
      u"Workbooks, spreadsheet CSV and text"}},
    // The export dialog's page type and the page's line saying when it was made.
    {TextId::HtmlType,
     {u"Веб-страница для печати", u"Басып шығаруға арналған веб-бет", u"Web page for printing"}},
    {TextId::MadeAt, {u"Составлено %1", u"Жасалған уақыты: %1", u"Made %1"}},
    // The open dialog's last type; the status after an import.
    {TextId::AllFilesType, {u"Все файлы", u"Барлық файлдар", u"All files"}},
    {TextId::Imported, {u"Данные импортированы", u"Деректер импортталды", u"Data imported"}},
    {TextId::ImportKeptSafetyDays,
     {u"резерв в файле не указан, оставлен прежний: %1 дн.",
      u"файлда қор көрсетілмеген, бұрынғысы қалды: %1 күн",
      u"the file gives no safety days, the current %1 are kept"}},
    // Copy, paste, undo and redo in the lists' menu (the shortcut is added by the menu).
    {TextId::MenuCopy, {u"Копировать", u"Көшіру", u"Copy"}},
    {TextId::MenuCopyTable, {u"Копировать таблицу", u"Кестені көшіру", u"Copy table"}},
    {TextId::MenuAddRow, {u"Добавить строку", u"Жол қосу", u"Add row"}},
    {TextId::HelpVersion, {u"версия %1", u"%1 нұсқасы", u"version %1"}},
    {TextId::HelpKeys, {u"Клавиши:", u"Пернелер:", u"Keys:"}},
    {TextId::HelpOtherTools,
     {u"Другие программы Амбрел-1: %1.", u"Амбрел-1 басқа бағдарламалары: %1.",
      u"The other Амбрел-1 tools: %1."}},
    {TextId::MenuPaste, {u"Вставить", u"Қою", u"Paste"}},
    {TextId::MenuUndo, {u"Отменить", u"Болдырмау", u"Undo"}},
    {TextId::MenuRedo, {u"Повторить", u"Қайталау", u"Redo"}},
    // Plan's legend in high contrast, where the bars differ by shape, not colour.
    {TextId::CriticalKeyByShape,
     {u"Заливка — критические задачи. Контур — задачи с запасом времени.",
      u"Толық жолақ — маңызды тапсырмалар. Контур — уақыт қоры бар тапсырмалар.",
      u"Filled bars mark critical tasks. Outlines mark tasks with slack."}},
    // The line of the pasted text a refusal names; the reason follows on the next line.
    {TextId::PasteLine,
     {u"Строка %1 в буфере обмена:", u"Алмасу буферіндегі %1-жол:", u"Clipboard line %1:"}},
    {TextId::PasteCellCount,
     {u"Ожидалось ячеек: %1, в строке: %2. Скопируйте в таблице все столбцы строки.",
      u"Күтілген ұяшық саны: %1, жолда: %2. Кестеде жолдың барлық бағанын көшіріңіз.",
      u"%1 cells expected, %2 found. Copy every column of the row in the spreadsheet."}},
    // A paste's own words where the importer's speak of a file and the command line.
    {TextId::PasteDamagedText,
     {u"В скопированном тексте есть повреждённый знак. Скопируйте ячейки снова.",
      u"Көшірілген мәтінде бүлінген таңба бар. Ұяшықтарды қайта көшіріңіз.",
      u"The copied text holds a damaged character. Copy the cells again."}},
    {TextId::PasteHeaderDigits,
     {u"Если это строка заголовков, в столбцах чисел в ней не должно быть цифр; или не "
      u"копируйте её.",
      u"Егер бұл тақырып жолы болса, сан бағандарында цифр болмауы керек; немесе оны "
      u"көшірмеңіз.",
      u"If this is a title row, it must hold no digits in number columns; or leave it out of "
      u"the copy."}},
    {TextId::PasteLineBreak,
     {u"В ячейке есть перенос строки. Уберите его в таблице и скопируйте ячейки снова.",
      u"Ұяшықта жол ауыстыру бар. Оны кестеде алып тастап, ұяшықтарды қайта көшіріңіз.",
      u"The cell holds a line break. Remove it in the spreadsheet and copy the cells again."}},
    {TextId::ClipboardBusy,
     {u"Буфер обмена занят другой программой. Попробуйте ещё раз.",
      u"Алмасу буферін басқа бағдарлама пайдаланып тұр. Қайталап көріңіз.",
      u"Another program is using the clipboard. Try again."}},
    {TextId::ProgramFault,
     {u"Внутренняя ошибка программы: действие не выполнено, данные не изменены.",
      u"Бағдарламаның ішкі қатесі: әрекет орындалмады, деректер өзгерген жоқ.",
      u"Internal program error: the action was not done, your data is unchanged."}},
    // Bank statements: where a refused document stands, and why.
    {TextId::DecimalMarkQuestion,
     {u"Число «%1» можно прочитать двумя способами. Как его читать? Так же будут прочитаны "
      u"все такие числа.",
      u"«%1» санын екі түрлі оқуға болады. Оны қалай оқу керек? Осындай сандардың бәрі солай "
      u"оқылады.",
      u"The number “%1” can be read two ways. How is it meant? Every such number is read the "
      u"same way."}},
    {TextId::StatementLine, {u"строка %1", u"%1-жол", u"line %1"}},
    {TextId::StatementDocument,
     {u"документ № %1 от %2", u"%2 күнгі № %1 құжат", u"document No. %1 of %2"}},
    {TextId::StatementNotStatement,
     {u"Это не банковская выписка: первая строка файла не 1CClientBankExchange.",
      u"Бұл банк үзіндісі емес: файлдың бірінші жолы 1CClientBankExchange емес.",
      u"This is not a bank statement: the file's first line is not 1CClientBankExchange."}},
    {TextId::StatementNoEncoding,
     {u"В выписке не указана кодировка (Кодировка=Windows, DOS или UTF-8).",
      u"Үзіндіде кодтау көрсетілмеген (Кодировка=Windows, DOS немесе UTF-8).",
      u"The statement does not give its encoding (Кодировка=Windows, DOS or UTF-8)."}},
    {TextId::StatementUnknownEncoding,
     {u"Кодировка выписки «%1» неизвестна: возможны Windows, DOS и UTF-8.",
      u"Үзіндінің «%1» кодтауы белгісіз: Windows, DOS және UTF-8 болуы мүмкін.",
      u"The statement's encoding “%1” is not known: it may be Windows, DOS or UTF-8."}},
    {TextId::StatementBadText,
     {u"Текст повреждён или записан не в той кодировке, которую указывает выписка.",
      u"Мәтін бүлінген немесе үзінді көрсеткен кодтаумен жазылмаған.",
      u"The text is damaged or not in the encoding the statement gives."}},
    {TextId::StatementCutShort,
     {u"Выписка оборвана: раздел не закрыт или нет строки КонецФайла. Выгрузите её из банка "
      u"ещё раз.",
      u"Үзінді толық емес: бөлім жабылмаған немесе КонецФайла жолы жоқ. Оны банктен қайта "
      u"жүктеп алыңыз.",
      u"The statement is cut short: a section is not closed or the КонецФайла line is "
      u"missing. Export it from the bank again."}},
    {TextId::StatementBadAmount,
     {u"Сумма «%1» записана неверно: нужны цифры, точка или запятая и не больше двух знаков "
      u"после неё.",
      u"«%1» сомасы қате жазылған: цифрлар, нүкте немесе үтір және одан кейін екі таңбадан "
      u"аспауы керек.",
      u"The amount “%1” is not written as an amount: digits, a point or comma and at most "
      u"two decimals."}},
    {TextId::StatementNoDirection,
     {u"У документа должна быть больше нуля ровно одна сумма: СуммаПриход или СуммаРасход.",
      u"Құжатта нөлден үлкен дәл бір сома болуы керек: СуммаПриход немесе СуммаРасход.",
      u"The document must have exactly one amount above zero: СуммаПриход or СуммаРасход."}},
    {TextId::StatementNoAmount,
     {u"В документе нет суммы (Сумма).", u"Құжатта сома жоқ (Сумма).",
      u"The document has no amount (Сумма)."}},
    {TextId::StatementCurrency,
     {u"Документ в валюте %1, а платежи ведутся в тенге (KZT).",
      u"Құжат %1 валютасында, ал төлемдер теңгемен (KZT) жүргізіледі.",
      u"The document is in currency %1, while payments are in tenge (KZT)."}},
    {TextId::StatementNoNumber,
     {u"В номере документа нет ни букв, ни цифр.", u"Құжат нөмірінде әріп те, цифр да жоқ.",
      u"The document's number holds no letter or digit."}},
    {TextId::StatementBadDate,
     {u"Дата «%1» не является датой ДД.ММ.ГГГГ.", u"«%1» күні КК.АА.ЖЖЖЖ күні емес.",
      u"The date “%1” is not a date DD.MM.YYYY."}},
    {TextId::StatementDuplicateId,
     {u"Код платежа %1 совпадает с кодом документа выше (%2).",
      u"%1 төлем коды жоғарыдағы құжаттың кодымен бірдей (%2).",
      u"The payment ID %1 is also that of a document above (%2)."}},
    {TextId::StatementTiyn,
     {u"В сумме %1 есть тиыны, а платежи ведутся в целых тенге. Чтобы округлить их, укажите "
      u"--round-tiyn.",
      u"%1 сомасында тиын бар, ал төлемдер бүтін теңгемен жүргізіледі. Оларды дөңгелектеу "
      u"үшін --round-tiyn көрсетіңіз.",
      u"The amount %1 has tiyn, while payments are in whole tenge. To round them, give "
      u"--round-tiyn."}},
    {TextId::StatementRoundsToZero,
     {u"Сумма %1 при округлении даёт 0 тенге.", u"%1 сомасы дөңгелектегенде 0 теңге болады.",
      u"The amount %1 rounds to 0 tenge."}},
    {TextId::StatementAmountRange,
     {u"Сумма %1 вне пределов от 1 до 999 999 999 тенге.",
      u"%1 сомасы 1 мен 999 999 999 теңге аралығынан тыс.",
      u"The amount %1 is not between 1 and 999,999,999 tenge."}},
    {TextId::StatementTotal,
     {u"Входящие документы счёта %1 не дают в сумме ВсегоПоступило: выписка неполная. "
      u"Выгрузите её из банка ещё раз.",
      u"%1 шотының кіріс құжаттарының сомасы ВсегоПоступило мәніне тең емес: үзінді толық "
      u"емес. Оны банктен қайта жүктеп алыңыз.",
      u"The incoming documents of account %1 do not add up to its ВсегоПоступило: the "
      u"statement is incomplete. Export it from the bank again."}},
    {TextId::StatementTotalOfAll,
     {u"Входящие документы не дают в сумме ВсегоПоступило: выписка неполная. Выгрузите её из "
      u"банка ещё раз.",
      u"Кіріс құжаттарының сомасы ВсегоПоступило мәніне тең емес: үзінді толық емес. Оны "
      u"банктен қайта жүктеп алыңыз.",
      u"The incoming documents do not add up to ВсегоПоступило: the statement is incomplete. "
      u"Export it from the bank again."}},
    {TextId::StatementNoInvoices,
     {u"Сначала откройте или импортируйте счета: платежи выписки сопоставляются с ними.",
      u"Алдымен шоттарды ашыңыз немесе импорттаңыз: үзінді төлемдері солармен салыстырылады.",
      u"Open or import the invoices first: the statement's payments are matched to them."}},
    {TextId::StatementTooManyPayments,
     {u"С платежами выписки в документе было бы больше 500 платежей.",
      u"Үзінді төлемдерімен құжатта 500-ден көп төлем болар еді.",
      u"With the statement's payments the document would hold more than 500 payments."}},
    {TextId::StatementAdded,
     {u"Добавлено платежей: %1", u"Қосылған төлемдер: %1", u"Payments added: %1"}},
    {TextId::StatementAlreadyThere,
     {u"Уже были в документе: %1", u"Құжатта бұрыннан болған: %1",
      u"%1 payments were already in the document"}},
    {TextId::StatementAlreadyThereOne,
     {u"Уже были в документе: 1", u"Құжатта бұрыннан болған: 1",
      u"1 payment was already in the document"}},
    {TextId::StatementPassedOver,
     {u"Прочих операций: %1", u"Өткізілген құжаттар: %1", u"Documents passed over: %1"}},
    {TextId::StatementType, {u"Банковская выписка", u"Банк үзіндісі", u"Bank statement"}},
    {TextId::StatementStatus, {u"Выписка", u"Үзінді", u"Statement"}},
    {TextId::StatementStatusAdded, {u"Добавлено: %1", u"Қосылды: %1", u"Added: %1"}},
    {TextId::StatementStatusAlreadyThere,
     {u"уже были: %1", u"бұрыннан бар: %1", u"already there: %1"}},
    {TextId::StatementStatusPassedOver, {u"пропущено: %1", u"өткізілді: %1", u"passed over: %1"}},
    {TextId::StatementRoundTiyn,
     {u"Платежей с тиынами: %1. Округлить их до целых тенге? Сумма платежей изменится на %2 ₸.",
      u"Тиыны бар төлемдер: %1. Оларды бүтін теңгеге дейін дөңгелектеу керек пе? Төлемдер "
      u"сомасы %2 ₸ өзгереді.",
      u"%1 payments have tiyn; round them to whole tenge? The payments' total changes by %2 ₸."}},
    {TextId::StatementElsewhere,
     {u"Это банковская выписка. Откройте её в сверке оплат (AmbrelPayments.exe).",
      u"Бұл банк үзіндісі. Оны төлемдерді салыстыруда ашыңыз (AmbrelPayments.exe).",
      u"This is a bank statement. Open it in Payments (AmbrelPayments.exe)."}},
};

// Tells whether row i carries the id with the value i, for the whole array. It is constexpr and
// reads only constexpr data, so the compiler can run it and the program spends no time on it.
// Exchanging the rows of Open and Save, for example, makes it false: position 2 would then hold
// the id with the value 3. The rest of the code relies on this result, because both the copying
// into the owned table and the look-up treat an id as an array index.
constexpr bool rowsFollowTheIds() {
    // The bound of rows is deduced from its initialiser, so the count has to be compared
    // separately. With a row missing at the end, the rows present would still match their
    // positions, and only this test would notice. The later copy runs up to textCount: with too
    // few rows it would read past the end of the array, and with too many it would leave the last
    // ones out.
    if (std::size(rows) != textCount) return false;
    // The bound is the array's own size, so the loop stays inside rows whatever textCount says. It
    // starts at 0 because the first id, New, has that value and its row must come first.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // The cast turns the id into its number so that it can be compared with the position. One
        // comparison covers several slips. A row left out in the middle puts the next row one
        // place too early. A row entered twice puts the second copy at a position that is not its
        // id: a repeated Demo, value 1, would stand at position 2. The first mismatch settles the
        // answer, so the loop stops there.
        if (static_cast<std::size_t>(rows[i].id) != i) return false;
    }
    // Reached only when the count is right and each position holds its own id. Together these mean
    // that the ids from 0 to textCount - 1 each have exactly one row, which is what lets the
    // look-up do without a search or a "not found" case.
    return true;
}
// Turns a misplaced, missing or repeated row into a build error. After adding an id, put its row
// at the matching place in the array, and keep textCount equal to the number of ids. The check
// covers ids and the count only. Whether the three wordings are filled in, stand in the right
// language order and use the same placeholders is up to whoever edits the row.
static_assert(rowsFollowTheIds(), "one row per TextId, in its order, up to textCount");

using OwnedTexts = std::array<std::array<std::u16string, 3>, textCount>;

// Copies the views into std::u16string objects. This is needed because text() returns a const
// std::u16string&, and a reference has to point at a string that exists: one made from a view
// inside that function would be gone as soon as it returned. Copying once up front also spares an
// allocation at each look-up. The price is that each wording is held twice, as a literal and as a
// string. The function is meant to run once, to initialise the table below.
OwnedTexts ownedTexts() {
    // Starts as textCount groups of three empty strings. The two loops below assign each of them,
    // so an empty string in the result can come only from an empty wording in the row.
    OwnedTexts texts;
    // The same index serves source and destination, so the position checked at compile time
    // carries over and an id can index the owned table directly. The bound is textCount and not
    // the size of rows; the static_assert above has already made the two equal, so rows[i] stays
    // within the array.
    for (std::size_t i = 0; i < textCount; ++i) {
        // The 3 is the number of languages and must agree with the array sizes in TextRow and
        // OwnedTexts. A fourth language means changing all three places and adding a wording to
        // each row. The order is kept as well: index 0 is Russian, 1 Kazakh and 2 English, as in
        // the rows, so the number of a Language value picks the right string.
        for (std::size_t language = 0; language < 3; ++language) {
            // Assigning a view to a string copies its characters, so the string no longer depends
            // on the literal. For i = 1 and language = 2 this takes u"Example" from the Demo row
            // and stores its 7 code units as texts[1][2]. Placeholders such as "%1" are copied as
            // they stand and are filled in only when format() is called.
            texts[i][language] = rows[i].texts[language];
        }
    }
    // Returning the local array by name lets the compiler build it directly in the table, or else
    // move it string by string, so the characters are not copied a second time.
    return texts;
}

// Filled during static initialisation from rows, which are constants and so are ready before any
// such code runs. The order between translation units is not fixed by the language, however, so a
// static object elsewhere must not call text() or format() from its constructor: the strings might
// not exist yet. Once filled, the table is const, so threads can read it without a lock, and
// references into it hold until static destruction. The unnamed namespace keeps its plain name
// apart from FeatureTexts::table.
const OwnedTexts table = ownedTexts();

}  // namespace

// Returns a stored string by two array indexes, without a search or a copy. The caller may keep
// the reference, and it keeps showing the language asked for, so a window that changes language
// has to ask again. Unlike TextCatalogue::lookup, this takes the language as an argument and
// throws nothing for a bad value: the indexing is unchecked. The id must therefore be a real
// TextId with a number below textCount, and the language one of the three. A misspelt id name
// fails to compile, but a number cast to TextId gets no such check.
const std::u16string& text(Language language, TextId id) {
    // The id comes first and the language second, as in OwnedTexts. Both casts yield std::size_t,
    // so exchanging the two would still compile and would read the wrong entry or run outside the
    // table. Example: TextId::Open has the value 2 and English is also 2, so table[2][2] is u"Open
    // TSV", while Russian, 0, gives u"Открыть TSV".
    return table[static_cast<std::size_t>(id)][static_cast<std::size_t>(language)];
}

// Takes the pattern for the language and has the caller's values put in for its placeholders. The
// numbers matter, not the order in the sentence: StatementDocument has "%1" first in Russian and
// English but "%2" first in Kazakh, and one list of values serves all three. Values are text, so a
// caller converts numbers beforehand. They are views and need to last only until the call ends,
// since the result is a new string. No plural forms are worked out here, which is why a count of
// one has its own id, StatementAlreadyThereOne.
std::u16string format(Language language, TextId id,
                      std::initializer_list<std::u16string_view> values) {
    // The pattern is a const reference into the table, so the stored text keeps its placeholders
    // for the next call, and the filled-in copy belongs to the caller. Example: ImportColumn in
    // English is u"column %1 “%2”", and the values u"3" and u"Days" give u"column 3 “Days”". The
    // character type is named outright because patterns and values here are both char16_t text.
    // The id and the language pass through text(), so its limits on them apply here too.
    return putValues<char16_t>(text(language, id), values);
}
