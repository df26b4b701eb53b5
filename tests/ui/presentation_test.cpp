// What the window shows of the state: title, list columns and cells, button
// captions and enable states.
#include "ui/presentation.h"

#include "main_window_fixture.h"
#include "text/tool_profiles.h"
#include "ui/window_helpers.h"

using namespace ui_test;

namespace {

// Ends the expected title in all three languages; this part is not translated.
const std::u16string Suffix = u"   —   Амбрел-1";

// The title is a star for unsaved changes, the tool name, the sample label or file name, and the
// suffix. Each check follows its load or commit directly, so both have to update the title before
// they return.
TEST_F(MainWindowTest, TitleNamesSampleFileAndUnsavedChanges) {
    OpenMainWindow(ToolKind::Stock);
    EXPECT_EQ(WindowText(MainHandle()), u"Склад и закупки   ·   Учебные данные" + Suffix);

    ShownSession().load(ShownSession().profile().sampleTsv, u"C:\\data\\stock.tsv", false);
    EXPECT_EQ(WindowText(MainHandle()), u"Склад и закупки   ·   stock.tsv" + Suffix);

    // The document goes back unchanged and the title still gains its star: a commit counts as a
    // change even when the content is equal.
    ShownSession().commit(ShownSession().document(), 0);
    EXPECT_EQ(WindowText(MainHandle()), u"* Склад и закупки   ·   stock.tsv" + Suffix);

    ShownSession().load("", u"", false);
    EXPECT_EQ(WindowText(MainHandle()), u"Склад и закупки" + Suffix);
    ShownSession().commit(ShownSession().document(), -1);
    EXPECT_EQ(WindowText(MainHandle()), u"* Склад и закупки" + Suffix);
}

TEST_F(MainWindowTest, TitleOfEachToolAndLanguage) {
    const std::tuple<ToolKind, Language, std::u16string> cases[] = {
        {ToolKind::Payments, Language::Russian, u"Сверка оплат   ·   Учебные данные"},
        {ToolKind::Plan, Language::Kazakh, u"Жобаларды жоспарлау   ·   Үлгі деректер"},
        {ToolKind::Stock, Language::English, u"Inventory and purchasing   ·   Example data"},
    };
    // Each pass opens a new main window and loads nothing into it, so the middle part is the
    // sample label in that window's language.
    for (const auto& [tool, language, title] : cases) {
        OpenMainWindow(tool, language);
        EXPECT_EQ(WindowText(MainHandle()), title + Suffix);
    }
}

TEST_F(MainWindowTest, StockColumnsCellsAndCaptions) {
    OpenMainWindow(ToolKind::Stock);
    EXPECT_EQ(
        ListColumns(InputList),
        (std::vector<std::u16string>{u"Товар", u"Остаток, шт.", u"Расход в день", u"Поставка, дней",
                                     u"В упаковке, шт.", u"Цена за шт., ₸"}));
    EXPECT_EQ(ListColumns(ReportList),
              (std::vector<std::u16string>{u"Товар", u"Нужно, шт.", u"Упаковок", u"Заказать, шт.",
                                           u"Сумма, ₸"}));
    ASSERT_EQ(ListRowCount(InputList), 3);
    EXPECT_EQ(ListCell(InputList, 0, 0), u"Бумага А4");
    EXPECT_EQ(ListCell(InputList, 0, 5), u"2400");  // input cells are never grouped
    EXPECT_EQ(ListRowCount(ReportList), 3);
    EXPECT_EQ(ListCell(ReportList, 2, 0), u"Папки");

    const std::pair<int, std::u16string> captions[] = {
        {CommandNew, u"Новый"},
        {CommandOpen, u"Открыть TSV"},
        {CommandSave, u"Сохранить TSV"},
        {CommandExample, u"Пример"},
        {CommandExport, u"Экспорт в CSV"},
        {CommandAddRow, u"+  Добавить"},
        {CommandEditRow, u"Изменить"},
        {CommandDeleteRow, u"Удалить"},
        {CommandSafetyDays, u"Резерв, дней   ·   3"},
    };
    for (const auto& [id, caption] : captions) EXPECT_EQ(ControlText(id), caption) << id;
    // Stock has a single input table, so the buttons that switch views are absent rather than
    // disabled.
    EXPECT_EQ(Shown().Control(CommandShowPrimary), nullptr);
    EXPECT_EQ(Shown().Control(CommandShowSecondary), nullptr);
}

// Report amounts are grouped by thousands, with a comma in English and a blank in Russian and
// Kazakh. The same 85000 must stay ungrouped in the input list, which shows the document's own
// text.
TEST_F(MainWindowTest, PaymentsGroupsReportDigitsByLanguage) {
    const std::pair<Language, std::vector<std::u16string>> cases[] = {
        {Language::Russian, {u"101", u"85 000", u"85 000", u"0", u"0", u"0"}},
        {Language::Kazakh, {u"101", u"85 000", u"85 000", u"0", u"0", u"0"}},
        {Language::English, {u"101", u"85,000", u"85,000", u"0", u"0", u"0"}},
    };
    for (const auto& [language, firstRow] : cases) {
        OpenMainWindow(ToolKind::Payments, language);
        ASSERT_EQ(ListRowCount(ReportList), 4);
        for (int j = 0; j < 6; ++j) EXPECT_EQ(ListCell(ReportList, 0, j), firstRow[j]);
        EXPECT_EQ(ListCell(ReportList, 3, 0), u"109");
        EXPECT_EQ(ListCell(ReportList, 3, 5), language == Language::English ? u"7,000" : u"7 000");
        EXPECT_EQ(ListCell(InputList, 0, 1), u"85000");
    }
}

TEST_F(MainWindowTest, PaymentsViewButtonsCountBothTables) {
    OpenMainWindow(ToolKind::Payments, Language::English);
    EXPECT_EQ(ControlText(CommandShowPrimary), u"Invoices   ·   3");
    EXPECT_EQ(ControlText(CommandShowSecondary), u"Payments   ·   6");
    EXPECT_EQ(Shown().Control(CommandSafetyDays), nullptr);
    EXPECT_EQ(ListColumns(InputList), (std::vector<std::u16string>{u"Invoice ID", u"Amount, ₸"}));

    // showView is followed by an explicit Refresh, unlike load and commit, which are checked
    // straight away. That refresh has to replace the columns as well as the rows: two columns for
    // invoices, three for payments.
    ShownSession().showView(1);
    Refresh(Shown(), 0);
    EXPECT_EQ(ListColumns(InputList),
              (std::vector<std::u16string>{u"Payment ID", u"Invoice ID", u"Amount, ₸"}));
    EXPECT_EQ(ListRowCount(InputList), 6);
    EXPECT_EQ(ListCell(InputList, 5, 0), u"P5");
    EXPECT_EQ(ControlText(CommandShowPrimary), u"Invoices   ·   3");
}

TEST_F(MainWindowTest, PlanAddsTimelineColumnAndKeepsNamesUngrouped) {
    OpenMainWindow(ToolKind::Plan, Language::English);
    EXPECT_EQ(ListColumns(ReportList),
              (std::vector<std::u16string>{u"ID", u"Task", u"First day", u"Last day",
                                           u"Slack in days", u"Timeline"}));
    EXPECT_EQ(ListCell(ReportList, 4, 0), u"E");
    EXPECT_EQ(ListCell(ReportList, 4, 2), u"12");
    EXPECT_EQ(ListCell(ReportList, 4, 5), u"");
    EXPECT_EQ(Shown().Control(CommandSafetyDays), nullptr);

    Document edited = ShownSession().document();
    // A task name made of digits only. Treated as an amount it would read 12,345 in English, so
    // the check below fails if grouping ever reaches the name column.
    edited.primary[0][1] = "12345";
    ShownSession().commit(edited, 0);
    EXPECT_EQ(ListCell(ReportList, 0, 1), u"12345");
}

TEST_F(MainWindowTest, EnableStatesFollowRowsAndSelection) {
    OpenMainWindow(ToolKind::Stock);
    for (int id : {CommandNew, CommandOpen, CommandSave, CommandExample, CommandExport,
                   CommandAddRow, CommandEditRow, CommandDeleteRow, CommandSafetyDays}) {
        EXPECT_TRUE(ControlEnabled(id)) << id;
    }
    EXPECT_EQ(Shown().selectedRow(), 0);

    Refresh(Shown(), 99);  // beyond the end: the last row
    EXPECT_EQ(Shown().selectedRow(), 2);
    // -1 asks for no selection, which disables Edit and Delete although the rows are still there.
    Refresh(Shown(), -1);
    EXPECT_EQ(Shown().selectedRow(), -1);
    EXPECT_FALSE(ControlEnabled(CommandEditRow));
    EXPECT_FALSE(ControlEnabled(CommandDeleteRow));

    ShownSession().load("", u"", false);
    for (int id : {CommandSave, CommandExport, CommandEditRow, CommandDeleteRow}) {
        EXPECT_FALSE(ControlEnabled(id)) << id;
    }
    // None of these works on an existing row, so they stay usable and the user can start, open or
    // fill a document from here.
    for (int id : {CommandNew, CommandOpen, CommandExample, CommandAddRow, CommandSafetyDays}) {
        EXPECT_TRUE(ControlEnabled(id)) << id;
    }
}

// A payment refers to an invoice, so Add is disabled in the payments view until there is one, but
// not in the invoices view. The button back to the invoices must stay enabled, or the user could
// not reach the place where the first invoice is added.
TEST_F(MainWindowTest, PaymentsAddNeedsAnInvoiceInThePaymentsView) {
    OpenMainWindow(ToolKind::Payments);
    ShownSession().load("", u"", false);
    EXPECT_TRUE(ControlEnabled(CommandAddRow));
    ShownSession().showView(1);
    Refresh(Shown(), 0);
    EXPECT_FALSE(ControlEnabled(CommandAddRow));
    EXPECT_TRUE(ControlEnabled(CommandShowPrimary));
}

TEST_F(MainWindowTest, SelectionChangeUpdatesEditAndDelete) {
    OpenMainWindow(ToolKind::Plan);
    HWND list = Shown().Control(InputList);
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED;
    // Index -1 addresses all items, and a zero state under the LVIS_SELECTED mask clears the
    // selection. The test calls no Refresh, so the buttons have to follow the list's own change of
    // state.
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    EXPECT_FALSE(ControlEnabled(CommandEditRow));
    // The mask set above still applies; with the state bit now on, the same message selects row 3.
    item.state = LVIS_SELECTED;
    SendMessageW(list, LVM_SETITEMSTATE, 3, reinterpret_cast<LPARAM>(&item));
    EXPECT_TRUE(ControlEnabled(CommandDeleteRow));
    EXPECT_EQ(Shown().selectedRow(), 3);
}

}  // namespace
