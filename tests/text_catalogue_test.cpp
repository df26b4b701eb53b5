#include "text/text_catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "document/user_message.h"
#include "model/document.h"
#include "thrown_text.h"

namespace {

constexpr Language allLanguages[] = {Language::Russian, Language::Kazakh, Language::English};

// Every test leaves the process-wide language as it found it.
class TextCatalogueTest : public ::testing::Test {
  protected:
    void TearDown() override { appState.language = saved; }
    Language saved = appState.language;
};

TEST_F(TextCatalogueTest, HoldsExactlyTheKnownKeysWithTextInEveryLanguage) {
    const char* keys[] = {
        "new",          "demo",          "open",         "save",      "export",      "add",
        "edit",         "delete",        "apply",        "cancel",    "safety",      "daysLabel",
        "stockLabel",   "invoiceLabel",  "paymentLabel", "planLabel", "dataType",    "csvType",
        "gantt",        "stockHint",     "paymentsHint", "planHint",  "tableHint",   "criticalKey",
        "empty",        "editHint",      "move",         "duplicate", "predecessor", "days",
        "local",        "sample",        "loaded",       "changed",   "saved",       "unsaved",
        "clearUnsaved", "confirm",       "invalid",      "read",      "write",       "limit",
        "invoiceFirst", "linkedInvoice", "numbers",      "name",      "id",          "repeat",
        "conflict",     "refs",          "missing",      "cycle"};
    ASSERT_EQ(std::size(keys), 52u);
    EXPECT_EQ(TextCatalogue::size(), 52u);
    for (const Language language : allLanguages) {
        appState.language = language;
        for (const char* key : keys) {
            const std::u16string& text = TextCatalogue::lookup(key);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(text.find_first_of(u"\r\n"), std::u16string::npos) << key;
        }
    }
}

TEST_F(TextCatalogueTest, KeysAreCaseSensitiveAndExact) {
    EXPECT_NO_THROW(TextCatalogue::lookup("stockHint"));
    for (const char* unknown : {"stockhint", "Hint", "", "StockHint", "stockHint "}) {
        EXPECT_THROW(TextCatalogue::lookup(unknown), std::out_of_range) << '"' << unknown << '"';
    }
}

TEST_F(TextCatalogueTest, LookupFollowsTheCurrentLanguage) {
    appState.language = Language::Kazakh;
    EXPECT_EQ(TextCatalogue::lookup("cycle"),
              u"Тапсырмалар бір-біріне тәуелді. Белгіленген байланысты өзгертіңіз.");
    appState.language = Language::English;
    EXPECT_EQ(TextCatalogue::lookup("cycle"),
              u"Circular dependency. Change the highlighted predecessor list.");

    appState.language = Language::Russian;
    const std::u16string* russian = &TextCatalogue::lookup("saved");
    EXPECT_EQ(*russian, u"Файл сохранён");
    appState.language = Language::English;
    EXPECT_EQ(TextCatalogue::lookup("saved"), u"File saved");
    // The Russian reference is still the stored text after the switch.
    EXPECT_EQ(*russian, u"Файл сохранён");
}

TEST_F(TextCatalogueTest, KeepsDashesAndKazakhLettersExact) {
    appState.language = Language::Russian;
    EXPECT_EQ(TextCatalogue::lookup("tableHint"),
              u"Двойной щелчок по строке \u2014 редактирование");
    appState.language = Language::Kazakh;
    EXPECT_EQ(TextCatalogue::lookup("days"), u"Қорды 0\u2013365 күн аралығында көрсетіңіз.");
    appState.language = Language::English;
    EXPECT_EQ(TextCatalogue::lookup("id"),
              u"Use up to 16 letters A\u2013Z, numbers, hyphens or underscores. Start with a "
              u"letter or number.");
}

TEST_F(TextCatalogueTest, FailWithKeyThrowsTheLocalizedText) {
    appState.language = Language::English;
    EXPECT_EQ(userMessageOf([] { failWithKey("limit"); }), u"The table is full.");
    EXPECT_THROW(failWithKey("nope"), std::out_of_range);
}

}  // namespace
