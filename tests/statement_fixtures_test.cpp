// The statement files of the end-to-end cases, as the banks and accounting
// programs write them, read into the payments they bring.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "statement/incoming_payments.h"
#include "statement/statement_reader.h"

namespace {

// Binary mode keeps the line ends and code-page bytes as they are on disk. A file that cannot be
// opened gives an empty string and no error here, so look at the path first.
std::string fixture(const std::string& name) {
    std::ifstream file(std::string(AMBREL_STATEMENTS) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// One payment a statement must bring. The amount is in hundredths: 8500000 stands for 85000.
struct Expected {
    std::string id;
    std::string invoice;
    Tiyn amount;
};

TEST(StatementFixtures, EveryFormBringsItsIncomingPayments) {
    const Table invoiceRows = {
        {"101", "85000"}, {"102", "48000"}, {"103", "26000"}, {"INV-7", "12000"}};
    // Only these four IDs are known invoices. Expected payments with another value there, such as
    // 777, show that a payment is brought even when it matches none of them.
    const InvoiceIndex invoices = indexInvoices(invoiceRows);
    struct Case {
        std::string file;
        std::size_t passedOver;
        std::vector<Expected> payments;
    };
    const Case cases[] = {
        {"ru-1.03-windows.txt",
         1,
         {{"245-260203-S50", "101", 8500000},
          {"1318-260204-6EX", "7712345678", 7400000},
          {"9-260206-S50", "777", 1500000},
          {"3005-260209-00U", "500100732259", 900000}}},
        {"ru-1.03-dos.txt",
         1,
         {{"4501-260210-NVM", "103", 2600000}, {"4502-260211-NVM", "INV-7", 1200000}}},
        {"kz-2.00-windows.txt",
         1,
         {{"1187-260205-Y5V", "102", 4800000},
          {"00412-260209-0MO", "103", 2600000},
          {"88-260210-Y5V", "777", 910700}}},
        {"kz-2.00-utf8.txt",
         1,
         {{"1187-260205-Y5V", "102", 4800000},
          {"00412-260209-0MO", "103", 2600000},
          {"88-260210-Y5V", "777", 910700}}},
        {"kz-1.01-bank.txt",
         1,
         {{"5521-260211-0X9", "INV-7", 774570}, {"5522-260211-Y5V", "180340012345", 4253132}}},
    };
    for (const Case& c : cases) {
        // The file's bytes are read into a statement first, and only then are its documents
        // matched against the index.
        const StatementPayments payments =
            incomingPayments(readBankStatement(fixture(c.file)), invoices);
        EXPECT_EQ(payments.passedOver, c.passedOver) << c.file;
        // The loop below indexes both lists by the expected length, so a different size must stop
        // here. ASSERT_EQ leaves the whole test, and the files after this one go unchecked.
        ASSERT_EQ(payments.payments.size(), c.payments.size()) << c.file;
        for (std::size_t i = 0; i < c.payments.size(); ++i) {
            EXPECT_EQ(payments.payments[i].id, c.payments[i].id) << c.file;
            EXPECT_EQ(payments.payments[i].invoice, c.payments[i].invoice) << c.file;
            EXPECT_EQ(payments.payments[i].amount, c.payments[i].amount) << c.file;
        }
    }
}

}  // namespace
