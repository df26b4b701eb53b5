/*
 * Checks the way from a bank statement's text to payments added to a document. The first half
 * builds statements from small text blocks, reads them and expects either incoming payments with
 * IDs and invoices or a refusal that names rule, line and detail. The second half hands payments
 * straight to addStatementPayments, which skips known IDs, turns tiyn into whole amounts and
 * refuses what would not fit. Amounts are counted in hundredths until they enter the table.
 */
#include "statement/incoming_payments.h"

#include <gtest/gtest.h>

#include "statement/statement_addition.h"
#include "statement/statement_reader.h"
#include "statement_bytes.h"

namespace {

const std::string head =
    "1CClientBankExchange\nВерсияФормата=1.03\nКодировка=UTF-8\n"
    "РасчСчет=40702810900000012345\nРасчСчет=40702810600000054545\n";

// A Russian document from payer to payee.
std::string russian(std::string number, std::string amount, std::string payer, std::string payee,
                    std::string purpose = "Оплата по счету 101", std::string date = "03.02.2026") {
    return "СекцияДокумент=Платежное поручение\nНомер=" + number + "\nДата=" + date +
           "\nСумма=" + amount + "\nПлательщикСчет=" + payer +
           "\nПлательщикИНН=7701234567\nПолучательСчет=" + payee +
           "\nНазначениеПлатежа=" + purpose + "\nКонецДокумента\n";
}

// Direction comes from the two amounts here, not from the accounts. Passing extra replaces the
// payer's account line, so an empty extra gives a document with only the tax number.
std::string kazakh(std::string number, std::string in, std::string out,
                   std::string extra = "ПлательщикИИК=KZ86125KZT5004100100\n") {
    return "СекцияДокумент=ПлатежноеПоручение\nНомерДокумента=" + number +
           "\nДатаДокумента=05.02.2026\nСуммаПриход=" + in + "\nСуммаРасход=" + out +
           "\nПлательщикБИН_ИИН=180340012345\n" + extra +
           "НазначениеПлатежа=Оплата по счету 102\nКонецДокумента\n";
}

const std::string own = "40702810900000012345";
const std::string ownSecond = "40702810600000054545";
// Not listed in the head, so money from this account counts as incoming.
const std::string customer = "40702810500000067890";

// The index holds only invoices 101 and 102; any other number in a purpose is unknown to these
// tests.
StatementPayments paymentsOf(const std::string& documents) {
    return incomingPayments(readBankStatement(head + documents + "КонецФайла\n"),
                            indexInvoices({{"101", "85000"}, {"102", "48000"}}));
}

TEST(IncomingPayments, TakesIncomingDocumentsAndPassesOverTheOthers) {
    const StatementPayments payments =
        paymentsOf(russian("245", "85000.00", customer, own) +
                   russian("77", "20000", own, "40702810100000098765") +           // outgoing
                   russian("18", "50000", ownSecond, own, "Перевод средств") +     // own transfer
                   kazakh("П-00412", "26000", "0") + kazakh("56", "0", "35000") +  // in, out
                   kazakh("ABC-123456", "100", "", "") +  // no account: the tax number
                   "СекцияДокумент=выписка\nНомерДокумента=9\nДатаДокумента=06.02.2026\n"
                   "СуммаПриход=5\nВалюта=398\nКонецДокумента\n");
    // Passed over are the outgoing document, the transfer between own accounts and the Kazakh
    // document with only an outgoing amount.
    EXPECT_EQ(payments.passedOver, 3u);
    ASSERT_EQ(payments.payments.size(), 4u);
    const IncomingPayment& first = payments.payments[0];
    // An ID joins the last five characters of the number, the date as year, month and day, and
    // three characters that depend on the payer. Thus П-00412 of 05.02.2026 starts with
    // 00412-260205, and ABC-123456 is cut to 23456.
    EXPECT_EQ(first.id, "245-260203-S50");
    EXPECT_EQ(first.invoice, "101");
    // 85000.00 in the statement, held in hundredths.
    EXPECT_EQ(first.amount, 8500000);
    EXPECT_EQ(first.place, (DocumentPlace{6, "245", "03.02.2026"}));
    EXPECT_EQ(payments.payments[1].id, "00412-260205-Y5V");
    EXPECT_EQ(payments.payments[1].invoice, "102");
    EXPECT_EQ(payments.payments[2].id, "23456-260205-XAJ");
    EXPECT_EQ(payments.payments[3].id, "9-260206-000");  // no payer given at all
    EXPECT_EQ(payments.payments[3].amount, 500);
}

// A single unknown number such as 777 is kept as the payer wrote it. With two known invoices, or
// none named, the payer's tax number takes the invoice's place. The last document has an empty tax
// number and still gets 102 from its purpose.
TEST(IncomingPayments, KeepsWhatThePayerNamedWhenNoSingleInvoiceIsFound) {
    const StatementPayments payments =
        paymentsOf(russian("1", "10", customer, own, "Оплата по счету 777") +
                   russian("2", "10", customer, own, "Оплата по счетам 101 и 102") +
                   russian("3", "10", customer, own, "Перевод средств") +
                   kazakh("4", "10", "0", "ПлательщикБИН_ИИН=\n"));
    ASSERT_EQ(payments.payments.size(), 4u);
    EXPECT_EQ(payments.payments[0].invoice, "777");
    EXPECT_EQ(payments.payments[1].invoice, "7701234567");  // never a known invoice
    EXPECT_EQ(payments.payments[2].invoice, "7701234567");
    EXPECT_EQ(payments.payments[3].invoice, "102");
}

TEST(IncomingPayments, RefusesAStatementThatDoesNotHoldTogether) {
    struct Case {
        const char* what;
        std::string documents;
        StatementRule rule;
        std::size_t line;
        std::string detail = {};
    };
    const Case cases[] = {
        {"both Kazakh amounts zero", kazakh("5", "0", "0"), StatementRule::NoDirection, 6},
        {"both above zero", kazakh("5", "1", "1"), StatementRule::NoDirection, 6},
        {"neither given", kazakh("5", "", ""), StatementRule::NoDirection, 6},
        {"a Russian document without amount",
         "СекцияДокумент=Платежное поручение\nНомер=5\nКонецДокумента\n", StatementRule::NoAmount,
         6},
        {"a foreign currency", kazakh("5", "1", "0", "Валюта=USD\n"),
         StatementRule::ForeignCurrency, 6, "USD"},
        {"a number without letters or digits", russian("№", "1", customer, own),
         StatementRule::NoNumber, 6},
        {"a date that is none", russian("5", "1", customer, own, "x", "31.02.2026"),
         StatementRule::BadDate, 6, "31.02.2026"},
        {"two documents with one ID",
         russian("A00245", "1", customer, own) + russian("B00245", "2", customer, own),
         StatementRule::DuplicateId, 15, "00245-260203-S50"},
        {"a received total that differs",
         "СекцияРасчСчет\nРасчСчет=" + own + "\nВсегоПоступило=85000.01\nКонецРасчСчет\n" +
             russian("245", "85000.00", customer, own),
         StatementRule::TotalDiffers, 6, "40702810900000012345"},
    };
    for (const Case& c : cases) {
        const StatementRefusal refusal = refusalOf([&] { paymentsOf(c.documents); });
        EXPECT_EQ(refusal.rule, c.rule) << c.what;
        EXPECT_EQ(refusal.line, c.line) << c.what;
        // Cases without a detail expect an empty one, so this comparison matters for them too.
        EXPECT_EQ(refusal.detail, c.detail) << c.what;
    }
    const StatementRefusal twice = refusalOf([&] {
        paymentsOf(russian("A00245", "1", customer, own) + russian("B00245", "2", customer, own));
    });
    // The refusal itself stands at the later document; other points back to the earlier one, with
    // its number uncut. The assertion guards the dereference below.
    ASSERT_TRUE(twice.other);
    EXPECT_EQ(*twice.other, (DocumentPlace{6, "A00245", "03.02.2026"}));
}

// The first account receives 350 from the customer and 500 from the second account, together the
// stated 850.00. The transfer counts toward that total although it yields no payment, and the
// second account, which only sends, has received 0.
TEST(IncomingPayments, ChecksReceivedTotalsPerAccountCountingOwnTransfers) {
    const std::string balances = "СекцияРасчСчет\nРасчСчет=" + own +
                                 "\nВсегоПоступило=850.00\nКонецРасчСчет\n"
                                 "СекцияРасчСчет\nРасчСчет=" +
                                 ownSecond + "\nВсегоПоступило=0\nКонецРасчСчет\n";
    const StatementPayments payments = paymentsOf(balances + russian("1", "350", customer, own) +
                                                  russian("2", "500", ownSecond, own));
    EXPECT_EQ(payments.payments.size(), 1u);
    EXPECT_EQ(payments.passedOver, 1u);
}

Document invoicesAndPayments() {
    return {{{"101", "85000"}, {"102", "48000"}}, {{"P1", "101", "100"}}};
}

// Only the ID decides whether a payment is known: P1 is skipped although its invoice and amount
// differ from the stored row. Invoice 777 is accepted without being in the document.
TEST(StatementAddition, AddsNewPaymentsAfterTheDocumentsOwnAndPassesOverKnownIds) {
    StatementPayments payments;
    payments.payments = {{{6}, "P1", "102", 900000},  // the ID is there, whatever its invoice
                         {{15}, "245-260203-S50", "101", 8500000},
                         {{24}, "9-260206-000", "777", 1000}};
    const StatementAddition addition = addStatementPayments(invoicesAndPayments(), payments, false);
    EXPECT_EQ(addition.added, 2u);
    EXPECT_EQ(addition.alreadyThere, 1u);
    EXPECT_EQ(addition.document.primary, invoicesAndPayments().primary);
    EXPECT_EQ(addition.document.secondary, (Table{{"P1", "101", "100"},
                                                  {"245-260203-S50", "101", "85000"},
                                                  {"9-260206-000", "777", "10"}}));
    // Adding the same payments to the result changes nothing, so one statement can be taken in
    // twice.
    EXPECT_EQ(addStatementPayments(addition.document, payments, false).added, 0u);
}

// Halves round up: 7745.70 becomes 7746, 42531.32 becomes 42531 and 9000.50 becomes 9001.
TEST(StatementAddition, RoundsTiynOnlyWhenAsked) {
    StatementPayments payments;
    payments.payments = {{{6, "5521", "11.02.2026"}, "A", "101", 774570},
                         {{9}, "B", "101", 4253132},
                         {{12}, "C", "101", 900050}};
    const TiynRounding rounding = tiynRoundingOf(payments);
    EXPECT_EQ(rounding.payments, 3u);
    // Rounded minus exact, summed with signs in tiyn: 48 in all.
    EXPECT_EQ(rounding.difference, 30 - 32 + 50);

    const StatementRefusal refusal =
        refusalOf([&] { addStatementPayments(invoicesAndPayments(), payments, false); });
    EXPECT_EQ(refusal.rule, StatementRule::Tiyn);
    EXPECT_EQ(refusal.document, (DocumentPlace{6, "5521", "11.02.2026"}));
    EXPECT_EQ(refusal.detail, "7745.70");

    // Row 0 is the document's own P1, so the added rows start at 1.
    const StatementAddition rounded = addStatementPayments(invoicesAndPayments(), payments, true);
    EXPECT_EQ(rounded.document.secondary[1][2], "7746");
    EXPECT_EQ(rounded.document.secondary[2][2], "42531");
    EXPECT_EQ(rounded.document.secondary[3][2], "9001");
}

// Rounding is on, so no case stops at the tiyn rule. The generated IDs differ, so none is passed
// over as known.
TEST(StatementAddition, RefusesWhatTheDocumentCannotTake) {
    const auto refusalFor = [](Document document, Tiyn amount, std::size_t count = 1) {
        StatementPayments payments;
        for (std::size_t i = 0; i < count; ++i) {
            payments.payments.push_back({{6}, "N" + std::to_string(i), "101", amount});
        }
        return refusalOf([&] { addStatementPayments(document, payments, true); }).rule;
    };
    EXPECT_EQ(refusalFor({}, 100), StatementRule::NoInvoices);
    // 49 tiyn round down to nothing, which has a rule of its own; an amount of 0 from the start is
    // out of range instead.
    EXPECT_EQ(refusalFor(invoicesAndPayments(), 49), StatementRule::RoundsToZero);
    EXPECT_EQ(refusalFor(invoicesAndPayments(), 0), StatementRule::AmountOutOfRange);
    // This is 1000000000 in whole units.
    EXPECT_EQ(refusalFor(invoicesAndPayments(), 100000000000), StatementRule::AmountOutOfRange);
    // 500 new payments and the one already there make 501.
    EXPECT_EQ(refusalFor(invoicesAndPayments(), 100, 500), StatementRule::TooManyPayments);
    EXPECT_EQ(addStatementPayments(invoicesAndPayments(), {}, false).added, 0u);
}

}  // namespace
