/*
 * Holds interface texts in three languages under string keys and hands them out in the current
 * language. lookup finds the entry and picks one of its texts by appState.language; lookupWith
 * builds on it, filling the marks %1 and %2 in a copy. The table is constant, so the language
 * setting is the only changing state that affects a result. Each entry lists Russian, Kazakh and
 * English in that order, and a new entry must keep to it, because the position alone tells the
 * languages apart.
 */
#include "text/feature_texts.h"

#include <stdexcept>
#include <utility>

#include "model/document.h"

namespace FeatureTexts {

// "%1" and "%2" stand for the values the caller puts in.
const std::map<std::string, Entry, std::less<>> table = {
    // Spreadsheet import: where a refused cell is, and why.
    {"importRow", {u"строка %1", u"%1-жол", u"row %1"}},
    {"importColumn", {u"столбец %1 «%2»", u"%1 «%2» бағаны", u"column %1 “%2”"}},
    {"importExtraColumn", {u"столбец %1", u"%1 бағаны", u"column %1"}},
    {"importTagColumn", {u"Тип строки", u"Жол түрі", u"Row type"}},
    {"importNumber",
     {u"Введите целое число без знака и дробной части, например 1 234 или 1 234,00.",
      u"Таңбасы мен бөлшегі жоқ бүтін санды енгізіңіз, мысалы 1 234 немесе 1 234,00.",
      u"Enter a whole number without a sign or fraction, such as 1 234 or 1 234,00."}},
    {"importTag",
     {u"Укажите I для счёта или P для платежа.", u"Шот үшін I, төлем үшін P көрсетіңіз.",
      u"Enter I for an invoice or P for a payment."}},
    {"importExtraCell",
     {u"Лишняя ячейка справа от последнего столбца таблицы. Удалите её.",
      u"Кестенің соңғы бағанынан кейін артық ұяшық бар. Оны жойыңыз.",
      u"An extra cell after the table's last column. Remove it."}},
    {"importCellText",
     {u"Ячейка длиннее 2048 байт или содержит управляющие символы, например табуляцию.",
      u"Ұяшық 2048 байттан ұзын немесе басқару таңбалары бар, мысалы табуляция.",
      u"The cell is longer than 2048 bytes or holds control characters such as a tab."}},
    {"importLineBreak",
     {u"В ячейке есть перенос строки. Уберите его в таблице и сохраните файл снова.",
      u"Ұяшықта жол ауыстыру бар. Оны кестеде алып тастап, файлды қайта сақтаңыз.",
      u"The cell holds a line break. Remove it in the spreadsheet and save the file again."}},
    {"importQuote",
     {u"Кавычки в ячейке не закрыты или за ними идёт текст.",
      u"Ұяшықтағы тырнақша жабылмаған немесе одан кейін мәтін бар.",
      u"A quote in the cell is not closed or is followed by text."}},
    {"importEncoding",
     {u"Текст файла повреждён или записан не в той кодировке (UTF-8, UTF-16, Windows-1251).",
      u"Файл мәтіні бүлінген немесе басқа кодтаумен жазылған (UTF-8, UTF-16, Windows-1251).",
      u"The file's text is damaged or not in its encoding (UTF-8, UTF-16, Windows-1251)."}},
    {"importSeparator",
     {u"Не удалось разделить строки на столбцы таблицы. Сохраните её как CSV с разделителем "
      u"«;» или «,» или как текст с табуляцией.",
      u"Жолдарды кесте бағандарына бөлу мүмкін болмады. Оны «;» немесе «,» бөлгішті CSV "
      u"немесе табуляциялы мәтін ретінде сақтаңыз.",
      u"Cannot split the rows into the table's columns. Save the sheet as CSV with \";\" or "
      u"\",\" or as tab-separated text."}},
    {"importSafetyDays",
     {u"В файле нет резерва в днях. Добавьте первой строкой одно число или укажите "
      u"--safety-days.",
      u"Файлда қор күндері жоқ. Бірінші жолға бір сан қосыңыз немесе --safety-days көрсетіңіз.",
      u"The file holds no safety days. Add a first row with one number, or give "
      u"--safety-days."}},
    {"importNoRows",
     {u"В файле нет строк с данными.", u"Файлда деректер жолдары жоқ.",
      u"The file holds no data rows."}},
    // The command line: an output that is its own input, the usage and its
    // problems (option names and values stay as they are typed).
    {"sameFile",
     {u"Файл результата совпадает с исходным файлом. Укажите для результата другое имя.",
      u"Нәтиже файлы бастапқы файлмен бірдей. Нәтиже үшін басқа атау көрсетіңіз.",
      u"The output file is the input file. Choose another name for the output."}},
    {"usageHeading", {u"Использование:", u"Қолданылуы:", u"Usage:"}},
    {"usageHelp",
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
      u"  --invoices, --payments  импорт платежей из двух листов: код счёта и сумма;\n"
      u"             код платежа, код счёта и сумма (иначе один лист, строки которого\n"
      u"             начинаются с I или P)\n"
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
      u"  --invoices, --payments  төлемдерді екі парақтан импорттау: шот коды мен сома;\n"
      u"             төлем коды, шот коды мен сома (әйтпесе жолдары I немесе P деп\n"
      u"             басталатын бір парақ)\n"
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
      u"  --invoices, --payments  payments import from two sheets: invoice ID and amount;\n"
      u"             payment ID, invoice ID and amount (else one sheet whose rows start\n"
      u"             with I or P)\n"
      u"Exit status: 0 done, 1 FILE or OUT refused (the message is on standard error),\n"
      u"2 a command line that cannot be run.\n"}},
    {"usageNoCommand", {u"не указана команда", u"команда көрсетілмеген", u"no command given"}},
    {"usageUnknownCommand",
     {u"неизвестная команда '%1'", u"белгісіз команда '%1'", u"unknown command '%1'"}},
    {"usageUnknownTool",
     {u"неизвестный инструмент '%1'", u"белгісіз құрал '%1'", u"unknown tool '%1'"}},
    {"usageUnknownLanguage",
     {u"неизвестный язык '%1'", u"белгісіз тіл '%1'", u"unknown language '%1'"}},
    {"usageUnknownFormat",
     {u"неизвестный формат '%1'", u"белгісіз пішім '%1'", u"unknown format '%1'"}},
    {"usageUnknownEncoding",
     {u"неизвестная кодировка '%1'", u"белгісіз кодтау '%1'", u"unknown encoding '%1'"}},
    {"usageUnknownSeparator",
     {u"неизвестный разделитель '%1'", u"белгісіз бөлгіш '%1'", u"unknown separator '%1'"}},
    {"usageUnknownHeader",
     {u"неизвестный выбор строки заголовков '%1'", u"тақырып жолы үшін белгісіз таңдау '%1'",
      u"unknown header choice '%1'"}},
    {"usageTwoSheetsTool",
     {u"--invoices и --payments используются только с --tool payments",
      u"--invoices пен --payments тек --tool payments үшін",
      u"--invoices and --payments are for --tool payments"}},
    {"usageTwoSheetsAndFile",
     {u"укажите FILE или --invoices и --payments, но не всё вместе",
      u"FILE немесе --invoices пен --payments көрсетіңіз, бәрін бірге емес",
      u"give FILE or --invoices and --payments, not both"}},
    {"usageTwoSheetsTogether",
     {u"--invoices и --payments указываются вместе", u"--invoices пен --payments бірге беріледі",
      u"--invoices and --payments go together"}},
    {"usageSafetyDaysTool",
     {u"--safety-days используется только с --tool stock", u"--safety-days тек --tool stock үшін",
      u"--safety-days is for --tool stock"}},
    {"usageUnknownOption",
     {u"неизвестный параметр '%1'", u"белгісіз параметр '%1'", u"unknown option '%1'"}},
    {"usageNoArguments",
     {u"%1 не принимает аргументов", u"%1 аргумент қабылдамайды", u"%1 takes no arguments"}},
    {"usageOptionTwice",
     {u"параметр %1 указан дважды", u"%1 параметрі екі рет берілген", u"option %1 given twice"}},
    {"usageNeedsValue",
     {u"параметру %1 нужно значение", u"%1 параметріне мән қажет", u"option %1 needs a value"}},
    {"usageNoTool",
     {u"параметр --tool обязателен", u"--tool параметрі міндетті", u"option --tool is required"}},
    {"usageNoInput",
     {u"не указан входной файл", u"кіріс файлы көрсетілмеген", u"no input file given"}},
    {"usageExtraInput",
     {u"указано больше одного входного файла", u"бірнеше кіріс файлы берілген",
      u"more than one input file"}},
    {"usageTableToFile",
     {u"формат table предназначен для терминала; с -o используйте --format csv или html",
      u"table пішімі терминалға арналған; -o бар кезде --format csv не html қолданыңыз",
      u"the table format is for the terminal; use --format csv or html with -o"}},
    {"usageOutputExtension",
     {u"для -o нужно имя файла, оканчивающееся на %1",
      u"-o үшін %1 деп аяқталатын файл атауы қажет", u"option -o needs a file name ending in %1"}},
    // The window: the spreadsheet files of the open dialog, the status after an import.
    {"spreadsheetType",
     {u"Таблицы CSV и текст", u"CSV кестелері және мәтін", u"Spreadsheet CSV and text"}},
    {"imported", {u"Данные импортированы", u"Деректер импортталды", u"Data imported"}},
    // Copy, paste, undo and redo. Menu items carry their shortcut after a tab,
    // as Windows menus show it.
    {"menuCopy", {u"Копировать\tCtrl+C", u"Көшіру\tCtrl+C", u"Copy\tCtrl+C"}},
    {"menuPaste", {u"Вставить\tCtrl+V", u"Қою\tCtrl+V", u"Paste\tCtrl+V"}},
    {"menuEdit", {u"Изменить\tEnter", u"Өзгерту\tEnter", u"Edit\tEnter"}},
    {"menuDelete", {u"Удалить\tDel", u"Жою\tDel", u"Delete\tDel"}},
    {"menuUndo", {u"Отменить\tCtrl+Z", u"Болдырмау\tCtrl+Z", u"Undo\tCtrl+Z"}},
    {"menuRedo", {u"Повторить\tCtrl+Y", u"Қайталау\tCtrl+Y", u"Redo\tCtrl+Y"}},
    // The line of the pasted text a refusal names; the reason follows on the next line.
    {"pasteLine",
     {u"Строка %1 в буфере обмена:", u"Алмасу буферіндегі %1-жол:", u"Clipboard line %1:"}},
    {"clipboardBusy",
     {u"Буфер обмена занят другой программой. Попробуйте ещё раз.",
      u"Алмасу буферін басқа бағдарлама пайдаланып тұр. Қайталап көріңіз.",
      u"Another program is using the clipboard. Try again."}},
};

// Returns a reference into the constant table, so nothing is copied and the text stays valid until
// the table is destroyed at program exit. The language is read at each call: after a switch, a new
// call gives the new language, while a reference obtained earlier still shows the old one. Callers
// that keep texts on screen have to look them up again. Marks are returned untouched, so
// "importRow" in English gives "row %1"; use lookupWith when a value belongs there. The table is
// built during static initialization, so other static initializers must not count on it being
// ready.
const std::u16string& lookup(std::string_view key) {
    // The std::less<> comparator of the map lets find compare a string_view with the stored keys
    // directly, without building a temporary std::string. Keys match exactly, including case:
    // "importRow" is found, "ImportRow" is not.
    const auto entry = table.find(key);
    // Keys are plain strings that the compiler cannot check, so a mistyped or removed one shows up
    // here, at the first call that uses it. The exception names the key, which an empty fallback
    // text would hide. The check must also stay ahead of the next line, since dereferencing end()
    // is undefined. The key is turned into a std::string so that it can be joined to the message.
    if (entry == table.end()) throw std::out_of_range("unknown text key: " + std::string(key));
    // The enumerator's number is used as the index into the entry, so the values of Language have
    // to be 0 for Russian, 1 for Kazakh and 2 for English. Reordering them, or the texts in the
    // table, would show the wrong language without any error. For "usageHeading", index 2 gives
    // "Usage:". A further language needs a fourth text in every entry as well as a new enumerator.
    return entry->second.at(static_cast<std::size_t>(appState.language));
}

// Puts first in place of %1 and second in place of %2. Marks are used instead of joining pieces
// because the value sits in a different place in each language: for row 12, "importRow" gives "row
// 12" in English but "12-жол" in Kazakh. The values go in exactly as passed, so numbers must
// already be UTF-16 text, formatted as the user should see them. An unknown key throws
// std::out_of_range from lookup before any replacing starts.
std::u16string lookupWith(std::string_view key, std::u16string_view first,
                          std::u16string_view second) {
    // A copy is needed because lookup returns a reference to the shared constant text. The marks
    // have to stay in the table for the next call, which may bring other values.
    std::u16string text = lookup(key);
    // Both pairs have the same type, a pointer to the mark and a view of the value, which is what
    // lets them stand in one braced list. The list runs in order, so %1 is filled before %2 is
    // searched for. English "importColumn" with "3" and "Cost" has %1 at index 7 and becomes
    // "column 3 “%2”"; then %2 is found at index 10, giving "column 3 “Cost”".
    for (const auto& [mark, value] : {std::pair{u"%1", first}, std::pair{u"%2", second}}) {
        // A text without the mark is left as it is, so a second value passed for a text that has
        // only %1 has no effect. The comparison has to be with npos, because 0 is a real position:
        // the Kazakh "importRow" begins with %1. One search is made per mark, so a text that
        // repeated a mark would have only its first occurrence filled.
        if (const std::size_t at = text.find(mark); at != std::u16string::npos) {
            // The 2 is the length of a mark in UTF-16 units, a percent sign and one digit, so a
            // longer mark such as %10 would not fit this scheme. The value may be of any length,
            // and the text after it shifts to suit. An empty value simply removes the mark:
            // "unknown command '%1'" becomes "unknown command ''".
            text.replace(at, 2, value);
        }
    }
    // The result is the caller's own string, so unlike the reference from lookup it does not
    // depend on the table afterwards. It also keeps the language it was built in.
    return text;
}

}  // namespace FeatureTexts
