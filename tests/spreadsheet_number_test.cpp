/*
 * Checks how the text of one cell becomes the digits of a whole number, or std::nullopt when it is
 * none. Without a decimal mark spreadsheetNumberCell accepts only what can be read one way; with a
 * mark given as second argument it reads by that mark. readingsOf looks at the same text and says
 * whether the cell alone proves which mark its file uses.
 */
#include "document/spreadsheet_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Grouping marks, a zero fraction, outer blanks and one trailing ₸ are dropped, but leading zeros
// stay, as in 0007. 1234,000 is clear without a mark: four digits cannot be a first group, so the
// comma is decimal and the result is 1234.
TEST(SpreadsheetNumberCell, ReadsNumbersAsSpreadsheetsShowThem) {
    const std::pair<std::string, std::string> cases[] = {
        {"0", "0"},
        {"0007", "0007"},
        {"1234", "1234"},
        {"1 234", "1234"},
        {"1\u00A0234\u00A0567", "1234567"},
        {"12\u202F000", "12000"},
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

// Groups after the first must have exactly three digits, a fraction must be all zeros, and digits
// must be ASCII. The last four cases are well formed but open: 12,000 may be 12 or 12000.
TEST(SpreadsheetNumberCell, RefusesWhatIsNoWholeNumber) {
    const char* cases[] = {
        "",
        " ",
        "-5",
        "+5",
        "\u22125",
        "1,5",
        "1 234,5",
        "12,34",
        "1,2345",
        "1,234,00",
        "1.234.5",
        "12 34",
        "1234 567",
        "1  234",
        "1,",
        ",5",
        ".00",
        "1e3",
        "5 kg",
        "\u20B8",
        "\u20B8 100",
        "100\u20B8\u20B8",
        "1 234 ,00",
        "1\t234",
        "0x10",
        "١٢",
        // A first group of 0 is no group of thousands.
        "0,500",
        "0.500",
        "0.001",
        "0 500",
        "012,345",
        "0 000 000 001",
        // Read two ways, and nothing says which.
        "12,000",
        "12.000",
        "2,000",
        "1,500",
    };
    for (const char* shown : cases) {
        EXPECT_EQ(spreadsheetNumberCell(shown), std::nullopt) << '"' << shown << '"';
    }
}

// What one cell gives under each decimal mark, and the mark it proves by itself; an empty settles
// means that it proves neither.
struct Readings {
    const char* shown;
    std::optional<Cell> withComma;   // read with "," as the decimal mark
    std::optional<Cell> withPeriod;  // with "."
    std::optional<DecimalMark> settles;
};

TEST(SpreadsheetNumberCell, ReadsByTheDecimalMarkAndSaysWhichCellsSettleIt) {
    const auto comma = DecimalMark::Comma;
    const auto period = DecimalMark::Period;
    // Settling is separate from being a whole number: 1 234,5 is refused under both marks and
    // still proves the comma. 0,500 proves it too, since 0 cannot be a first group of thousands,
    // while 1,500 stays open.
    const Readings cases[] = {
        {"2,000", "2", "2000", std::nullopt},
        {"1,500", std::nullopt, "1500", std::nullopt},
        {"12.000", "12000", "12", std::nullopt},
        {"12 000", "12000", "12000", std::nullopt},
        {"12\u00A0000", "12000", "12000", std::nullopt},
        {"150,00", "150", std::nullopt, comma},
        {"1 234,5", std::nullopt, std::nullopt, comma},
        {"1\u202F234,50", std::nullopt, std::nullopt, comma},
        {"1,2345", std::nullopt, std::nullopt, comma},
        {"1 234,000", "1234", std::nullopt, comma},
        {"150.00", std::nullopt, "150", period},
        {"1 234.50", std::nullopt, std::nullopt, period},
        {"1,234,567", std::nullopt, "1234567", period},
        {"85,000.00", std::nullopt, "85000", period},
        {"1.234,00", "1234", std::nullopt, comma},
        {"0,500", std::nullopt, std::nullopt, comma},
        {"0.500", std::nullopt, std::nullopt, period},
        {"012,345", std::nullopt, std::nullopt, comma},
        {"0 500", std::nullopt, std::nullopt, std::nullopt},
        {"0 000 000 001", std::nullopt, std::nullopt, std::nullopt},
        {"1500", "1500", "1500", std::nullopt},
    };
    for (const Readings& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(spreadsheetNumberCell(c.shown, comma), c.withComma);
        EXPECT_EQ(spreadsheetNumberCell(c.shown, period), c.withPeriod);
        EXPECT_EQ(readingsOf(c.shown).settledMark(), c.settles);
    }
}

}  // namespace
