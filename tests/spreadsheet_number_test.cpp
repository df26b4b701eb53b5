#include "document/spreadsheet_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SpreadsheetNumberCell, ReadsNumbersAsSpreadsheetsShowThem) {
    const std::pair<std::string, std::string> cases[] = {
        {"0", "0"},
        {"0007", "0007"},
        {"1234", "1234"},
        {"1 234", "1234"},
        {"1\u00A0234\u00A0567", "1234567"},
        {"12\u202F000", "12000"},
        {"12,000", "12000"},
        {"12.000", "12000"},
        {"1,234,567", "1234567"},
        {"150,00", "150"},
        {"150.0", "150"},
        {"1234,000", "1234"},
        {"1,234.00", "1234"},
        {"1.234,00", "1234"},
        {"1 234,00", "1234"},
        {"2400\u20B8", "2400"},
        {"2 400 \u20B8", "2400"},
        {"2\u00A0400,00\u00A0\u20B8", "2400"},
        {"  85000 \r", "85000"},
        {"12345678901", "12345678901"},  // too long: the row rules refuse it with its range
    };
    for (const auto& [shown, stored] : cases) {
        EXPECT_EQ(spreadsheetNumberCell(shown), stored) << shown;
    }
}

TEST(SpreadsheetNumberCell, RefusesWhatIsNoWholeNumber) {
    const char* cases[] = {
        "",           " ",
        "-5",         "+5",
        "\u22125",    "1,5",
        "1 234,5",    "12,34",
        "1,2345",     "1,234,00",
        "1.234.5",    "12 34",
        "1234 567",   "1  234",
        "1,",         ",5",
        ".00",        "1e3",
        "5 kg",       "\u20B8",
        "\u20B8 100", "100\u20B8\u20B8",
        "1 234 ,00",  "1\t234",
        "0x10",       "١٢",
    };
    for (const char* shown : cases) {
        EXPECT_EQ(spreadsheetNumberCell(shown), std::nullopt) << '"' << shown << '"';
    }
}

}  // namespace
