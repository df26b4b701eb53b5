#include "statement/purpose_reading.h"

#include <gtest/gtest.h>

#include "statement/invoice_match.h"

namespace {

// The invoices of the cases.
const Table caseInvoices = {
    {"101", "85000"}, {"102", "48000"}, {"103", "26000"}, {"INV-7", "12000"}, {"15", "9000"}};

TEST(PurposeReading, FindsTheInvoicesAPurposeNames) {
    struct Case {
        std::string purpose;
        std::vector<std::string> tokens;
        bool named;
        std::optional<std::string> invoice;
    };
    const Case cases[] = {
        // An invoice word and a VAT percentage, a date and an amount beside it.
        {"Оплата по счету №101 от 01.02.2026. В т.ч. НДС 12% 9107.14", {"101"}, true, "101"},
        {"Оплата по счёту-фактуре 102, НДС 12 %", {"102"}, true, "102"},
        {"сч. 103 за товар", {"103"}, true, "103"},
        {"сч-ф N 103", {"103"}, true, "103"},
        {"Invoice No. 101 paid", {"101"}, true, "101"},
        {"payment for inv #102", {"102"}, true, "102"},
        // Two invoices named: both count, no single invoice.
        {"Оплата по счетам 101 и 102", {"101", "102"}, true, std::nullopt},
        {"по счетам 101, 102; 103 без НДС", {"101", "102", "103"}, true, std::nullopt},
        {"invoices 101 and 777", {"101", "777"}, true, "101"},
        // An unknown invoice.
        {"Оплата по счету 777", {"777"}, true, std::nullopt},
        // A contract number after №: only the invoice counts.
        {"по договору №15 от 10.01.2026, счет 102", {"102"}, true, "102"},
        {"Contract No 15, invoice 103", {"103"}, true, "103"},
        // Kazakh words.
        {"№102 шот бойынша төлем", {"102"}, true, "102"},
        {"Шот-фактура 101 және 103 төлемі", {"101", "103"}, true, std::nullopt},
        {"шарт № 15, шотқа 103", {"103"}, true, "103"},
        // Letter case: words in any case, IDs exactly first, then in any case.
        {"СЧЕТ 103 ОТ 02.02.2026", {"103"}, true, "103"},
        {"оплата INV-7 за услуги", {"INV-7"}, false, "INV-7"},
        {"оплата inv-7 за услуги", {"inv-7"}, false, "INV-7"},
        // Without an invoice word every token counts but those of dates,
        // amounts and percentages.
        {"Оплата 103 от 12/02/2026 сумма 85 000,00 в т.ч. НДС 12%", {"103"}, false, "103"},
        {"Оплата по договору №15 от 10.01.2026 за товар", {"15"}, false, "15"},
        {"Перевод собственных средств", {}, false, std::nullopt},
        // An invoice word naming no token: the others count.
        {"Оплата счета на сумму 9107.14, заказ 101", {"101"}, false, "101"},
        {"счет 12.02.2026 на 101", {"101"}, false, "101"},
        // A figure right after a letter; the letters of an invoice word
        // inside another word; a marker after a sign after a contract word.
        {"оплата 101 сумма9107.14", {"101"}, false, "101"},
        {"оплатасчет 101", {"101"}, false, "101"},
        {"по договору # N 15", {"15"}, true, "15"},
    };
    const InvoiceIndex invoices = indexInvoices(caseInvoices);
    for (const Case& c : cases) {
        const PurposeReading reading = readPurpose(c.purpose);
        const std::string what(c.purpose.begin(), c.purpose.end());
        EXPECT_EQ(reading.tokens, c.tokens) << what;
        EXPECT_EQ(reading.named, c.named) << what;
        EXPECT_EQ(invoiceNamed(reading.tokens, invoices), c.invoice) << what;
    }
}

TEST(PurposeReading, OneReadingTakesPurposeAfterPurpose) {
    PurposeReading reading;
    for (const std::string_view purpose : {"Оплата по счетам 101 и 102", "оплата INV-7 за услуги",
                                           "Перевод собственных средств", "Оплата по счету 777"}) {
        readPurpose(purpose, reading);
        const PurposeReading alone = readPurpose(purpose);
        EXPECT_EQ(reading.tokens, alone.tokens) << purpose;
        EXPECT_EQ(reading.named, alone.named) << purpose;
    }
}

TEST(PurposeReading, PrefersTheExactInvoiceAndFindsNoneAmongTwoInAnyCase) {
    const Table rows = {{"a1", "1"}, {"A1", "2"}, {"b2", "3"}};
    const InvoiceIndex invoices = indexInvoices(rows);
    EXPECT_EQ(invoiceNamed({"A1"}, invoices), "A1");
    EXPECT_EQ(invoiceNamed({"B2"}, invoices), "b2");
    EXPECT_EQ(invoiceNamed({"A1", "b2"}, invoices), std::nullopt);
    EXPECT_EQ(invoiceNamed({"a1x"}, invoices), std::nullopt);
}

}  // namespace
