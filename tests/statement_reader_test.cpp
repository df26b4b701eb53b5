/*
 * Feeds statement text to readBankStatement and checks the header data, balances and documents it
 * returns, or the StatementRefusal it throws. The samples are written in UTF-8 and converted to a
 * code page where a test needs one, so the encoding named inside the text has to agree with the
 * conversion applied around it. Line numbers are checked too, which ties the expectations to the
 * number of lines in each sample. isBankStatement is tested apart, as it only recognises the
 * format.
 */
#include "statement/statement_reader.h"

#include <gtest/gtest.h>

#include "statement/statement_text.h"
#include "statement_bytes.h"

namespace {

const std::string russianHeader =
    "1CClientBankExchange\r\n"
    "ВерсияФормата=1.03\r\n"
    "Кодировка=Windows\r\n"
    "ДатаНачала=01.02.2026\r\n"
    "РасчСчет=40702810900000012345\r\n"
    "СекцияРасчСчет\r\n"
    "РасчСчет=40702810900000012345\r\n"
    "ВсегоПоступило=85000.50\r\n"
    "КонецРасчСчет\r\n";

const std::string russianDocument =
    "СекцияДокумент=Платежное поручение\r\n"
    "Номер=245\r\n"
    "Дата=03.02.2026\r\n"
    "Сумма=85000,5\r\n"
    "ПлательщикСчет=40702810500000067890\r\n"
    "ПлательщикИНН=7701234567\r\n"
    "Плательщик1=ООО \"\"Ромашка\"\"\r\n"
    "ПолучательРасчСчет=40702810900000012345\r\n"
    "НазначениеПлатежа=Оплата по счету\r\n"
    "НазначениеПлатежа2=№101\r\n"
    "КонецДокумента\r\n";

// Keys vary in case and have blanks around them, and one key is unknown; none of this may cause a
// refusal or reach the values.
const std::string kazakhDocument =
    "СЕКЦИЯДОКУМЕНТ=ПлатежноеПоручение\n"
    "  номердокумента  =  П-00412  \n"
    "ДатаДокумента=09.02.2026\n"
    "СуммаПриход=26000.00\n"
    "суммаРАСХОД=0\n"
    "ПлательщикБИН_ИИН=851012300456\n"
    "ПЛАТЕЛЬЩИКИИК=KZ219470398000254411\n"
    "НазначениеПлатежа=№103 шот бойынша төлем\n"
    "КодНазначенияПлатежа=710\n"
    "Валюта=KZT\n"
    "НеизвестныйКлюч=что угодно\n"
    "КОНЕЦДОКУМЕНТА\n";

// Must run before the text is converted to a code page, because the key is searched for as UTF-8.
// If the key is absent, find returns npos and replace throws std::out_of_range.
std::string withEncoding(std::string text, std::string_view encoding) {
    const std::string key = "Кодировка=Windows";
    text.replace(text.find(key), key.size(), "Кодировка=" + std::string(encoding));
    return text;
}

TEST(StatementReader, ReadsRussianDocumentsInEveryEncoding) {
    const std::string utf8 = russianHeader + russianDocument + "КонецФайла\r\n";
    // Each encoding name is paired with the bytes it promises. inCodePage silently drops a
    // character that its table lacks, so the sample may hold only characters found in both code
    // pages; № is one of them.
    const std::string files[] = {inWindows1251(utf8), inCp866(withEncoding(utf8, "DOS")),
                                 withEncoding(utf8, "utf8"),
                                 "\xEF\xBB\xBF" + withEncoding(utf8, "UTF-8"),
                                 inWindows1251(withEncoding(utf8, "windows-1251"))};
    for (const std::string& file : files) {
        const BankStatement statement = readBankStatement(file);
        EXPECT_EQ(statement.version, "1.03");
        ASSERT_EQ(statement.accounts, std::vector<std::string>{"40702810900000012345"});
        ASSERT_EQ(statement.balances.size(), 1u);
        EXPECT_EQ(statement.balances[0].line, 6u);
        EXPECT_EQ(statement.balances[0].received, 8500050);
        // The size is asserted because documents[0] on an empty list would be undefined behaviour.
        ASSERT_EQ(statement.documents.size(), 1u);
        const BankDocument& document = statement.documents[0];
        EXPECT_EQ(document.place, (DocumentPlace{10, "245", "03.02.2026"}));
        EXPECT_EQ(document.form, DocumentForm::Russian);
        EXPECT_EQ(document.amount, 8500050);
        EXPECT_EQ(document.payerAccount, "40702810500000067890");
        EXPECT_EQ(document.payerTaxNumber, "7701234567");
        EXPECT_EQ(document.payeeAccount, "40702810900000012345");
        // The two purpose lines are joined with one space.
        EXPECT_EQ(document.purpose, "Оплата по счету №101");
    }
}

TEST(StatementReader, ReadsKazakhDocumentsWithKeysInAnyCaseAndTrimmedValues) {
    const std::string file =
        "1CClientBankExchange\nВерсияФормата=2.00\nКОДИРОВКА=UTF-8\nРасчСчет="
        "KZ75914398557CT00122\n" +
        kazakhDocument + "КОНЕЦФАЙЛА\n";
    const BankStatement statement = readBankStatement(file);
    ASSERT_EQ(statement.documents.size(), 1u);
    const BankDocument& document = statement.documents[0];
    EXPECT_EQ(document.place, (DocumentPlace{5, "П-00412", "09.02.2026"}));
    EXPECT_EQ(document.form, DocumentForm::Kazakh);
    EXPECT_EQ(document.incoming, 2600000);
    EXPECT_EQ(document.outgoing, 0);
    // Incoming and outgoing sums have keys of their own, so amount stays empty, while an outgoing
    // sum of 0 is present.
    EXPECT_FALSE(document.amount);
    EXPECT_EQ(document.payerAccount, "KZ219470398000254411");
    EXPECT_EQ(document.payerTaxNumber, "851012300456");
    EXPECT_EQ(document.currency, "KZT");
    EXPECT_EQ(document.purpose, "№103 шот бойынша төлем");
}

// Amounts become hundredths, and a single decimal counts as tens: 7745.7 gives 774570.
TEST(StatementReader, ReadsAmountsWithPointOrCommaAndUpToTwoDecimals) {
    for (const auto& [text, tiyn] : {std::pair{"7745.7", 774570},
                                     {"42531.32", 4253132},
                                     {"85000.00", 8500000},
                                     {"12,5", 1250},
                                     {"0", 0}}) {
        const std::string file =
            "1CClientBankExchange\nКодировка=UTF-8\n"
            "СекцияДокумент=выписка\nНомерДокумента=1\nСуммаПриход=" +
            std::string(text) + "\nКонецДокумента\nКонецФайла\n";
        EXPECT_EQ(readBankStatement(file).documents.at(0).incoming, tiyn) << text;
    }
}

TEST(StatementReader, RefusesFilesItCannotTakeWhole) {
    const std::string head = "1CClientBankExchange\nКодировка=UTF-8\n";
    const std::string document =
        "СекцияДокумент=выписка\nНомерДокумента=7\nДатаДокумента=01.02.2026\n";
    struct Case {
        const char* what;
        std::string file;
        StatementRule rule;
        std::size_t line;
        std::string detail = {};
        bool namesDocument = false;
    };
    const Case cases[] = {
        {"another first line", "1CClientBank\nКодировка=UTF-8\n", StatementRule::NotAStatement, 1},
        {"no encoding", "1CClientBankExchange\nВерсияФормата=1.03\nКонецФайла\n",
         StatementRule::UnknownEncoding, 0},
        {"an unknown encoding", "1CClientBankExchange\nКодировка=KOI8-R\nКонецФайла\n",
         StatementRule::UnknownEncoding, 0, "KOI8-R"},
        {"bytes that are no UTF-8", head + "ВерсияФормата=\xFF\xFE\nКонецФайла\n",
         StatementRule::BadText, 3},
        {"a document without its end",
         head + document + "СуммаПриход=5\n",
         StatementRule::CutShort,
         3,
         {},
         true},
        {"a document opening inside another",
         head + document + document,
         StatementRule::CutShort,
         3,
         {},
         true},
        {"a balance section without its end", head + "СекцияРасчСчет\nКонецФайла\n",
         StatementRule::CutShort, 3},
        {"no end of file", head + document + "КонецДокумента\n", StatementRule::CutShort, 7},
        {"an amount with three decimals", head + document + "СуммаПриход=5.123\nКонецДокумента\n",
         StatementRule::BadAmount, 3, "5.123", true},
        {"an amount with grouping", head + document + "СуммаПриход=85 000.00\nКонецДокумента\n",
         StatementRule::BadAmount, 3, "85 000.00", true},
        {"a signed amount", head + "СекцияДокумент=x\nСумма=-5\nКонецДокумента\n",
         StatementRule::BadAmount, 3, "-5", true},
        {"a bad received total", head + "СекцияРасчСчет\nВсегоПоступило=1e5\n",
         StatementRule::BadAmount, 4, "1e5"},
    };
    for (const Case& c : cases) {
        // If nothing is thrown, refusalOf records a failure and returns NotAStatement, so even the
        // first case, which expects that rule, cannot pass by accident.
        const StatementRefusal refusal = refusalOf([&] { readBankStatement(c.file); });
        EXPECT_EQ(refusal.rule, c.rule) << c.what;
        EXPECT_EQ(refusal.line, c.line) << c.what;
        EXPECT_EQ(refusal.detail, c.detail) << c.what;
        EXPECT_EQ(refusal.document.has_value(), c.namesDocument) << c.what;
        if (c.namesDocument) {
            EXPECT_EQ(refusal.document->line, 3u) << c.what;
        }
    }
}

// A byte-order mark before the first line and a blank after it are allowed, but the same words on
// the second line do not count.
TEST(StatementReader, RecognisesAStatementByItsFirstLineOnly) {
    EXPECT_TRUE(isBankStatement("1CClientBankExchange\r\nКодировка=Windows\r\n"));
    EXPECT_TRUE(
        isBankStatement("\xEF\xBB\xBF"
                        "1CClientBankExchange \n"));
    EXPECT_FALSE(isBankStatement("I\t101\t85000\n1CClientBankExchange\n"));
    EXPECT_FALSE(isBankStatement(""));
}

}  // namespace
