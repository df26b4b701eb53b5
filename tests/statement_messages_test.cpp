/*
 * Checks the wording for statement imports in the three languages. statementRefusalText turns a
 * refusal and a file name into a place line and an explanation. statementSummary turns the counts
 * of an import into separate parts, as sentences or in a shorter form for the status.
 */
#include "statement/statement_messages.h"

#include <gtest/gtest.h>

namespace {

TEST(StatementMessages, NameTheFileTheLineAndTheDocument) {
    const StatementRefusal twice{StatementRule::DuplicateId, 15,
                                 DocumentPlace{15, "B00245", "03.02.2026"}, "00245-260203-S50",
                                 DocumentPlace{6, "A00245", "03.02.2026"}};
    const StatementRefusal tiyn{StatementRule::Tiyn, 6, DocumentPlace{6, "5521", "11.02.2026"},
                                "7745.70"};
    // With no document given, the place line ends after the line number.
    const StatementRefusal cut{StatementRule::CutShort, 40};
    struct Case {
        Language language;
        // A reference, so the refusals above must outlive the cases.
        const StatementRefusal& refusal;
        std::u16string text;
    };
    const Case cases[] = {
        {Language::English, twice,
         u"выписка.txt, line 15, document No. B00245 of 03.02.2026\n"
         u"The payment ID 00245-260203-S50 is also that of a document above (line 6, document "
         u"No. A00245 of 03.02.2026)."},
        {Language::Russian, tiyn,
         u"выписка.txt, строка 6, документ № 5521 от 11.02.2026\n"
         u"В сумме 7745.70 есть тиыны, а платежи ведутся в целых тенге. Чтобы округлить их, "
         u"укажите --round-tiyn."},
        {Language::Kazakh, cut,
         u"выписка.txt, 40-жол\nҮзінді толық емес: бөлім жабылмаған немесе КонецФайла жолы жоқ. "
         u"Оны банктен қайта жүктеп алыңыз."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(statementRefusalText(c.refusal, u"выписка.txt", c.language), c.text);
    }
}

TEST(StatementMessages, CountWhatAStatementBroughtInSentencesOrForTheStatus) {
    using Parts = std::vector<std::u16string>;
    const StatementAddition some{.document = {}, .added = 2, .alreadyThere = 1, .passedOver = 3};
    // passedOver is left at its default, and its part is missing from the summary, whereas zero
    // added is still stated. The 4 also calls for the plural "were", against "was" for 1.
    const StatementAddition none{.document = {}, .added = 0, .alreadyThere = 4};
    EXPECT_EQ(statementSummary(some, Language::English),
              (Parts{u"Payments added: 2", u"1 payment was already in the document",
                     u"Documents passed over: 3"}));
    EXPECT_EQ(statementSummary(none, Language::English),
              (Parts{u"Payments added: 0", u"4 payments were already in the document"}));
    EXPECT_EQ(statementSummary(some, Language::English, SummaryForm::Status),
              (Parts{u"Added: 2", u"already there: 1", u"passed over: 3"}));
    EXPECT_EQ(statementSummary(some, Language::Russian, SummaryForm::Status),
              (Parts{u"Добавлено: 2", u"уже были: 1", u"пропущено: 3"}));
    EXPECT_EQ(statementSummary(some, Language::Kazakh, SummaryForm::Status),
              (Parts{u"Қосылды: 2", u"бұрыннан бар: 1", u"өткізілді: 3"}));
}

}  // namespace
