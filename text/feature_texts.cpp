#include "text/feature_texts.h"

#include <stdexcept>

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

const std::u16string& lookup(std::string_view key) {
    const auto entry = table.find(key);
    if (entry == table.end()) throw std::out_of_range("unknown text key: " + std::string(key));
    return entry->second.at(static_cast<std::size_t>(appState.language));
}

}  // namespace FeatureTexts
