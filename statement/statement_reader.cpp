#include "statement/statement_reader.h"

#include <initializer_list>
#include <map>

#include "statement/letter_case.h"
#include "statement/statement_refusal.h"
#include "statement/statement_text.h"
#include "statement/tiyn_amount.h"

namespace {

struct KeyValue {
    std::u16string key;  // in lower case
    std::u16string value;
};

// "key=value", or a bare key such as the section ends; "" in a value is a quote.
KeyValue splitLine(std::u16string_view line) {
    const std::size_t equals = line.find(u'=');
    KeyValue pair{lowerText(trimSpaces(line.substr(0, equals))), {}};
    if (equals == std::u16string_view::npos) return pair;
    const std::u16string_view value = trimSpaces(line.substr(equals + 1));
    for (std::size_t i = 0; i < value.size(); ++i) {
        pair.value.push_back(value[i]);
        if (value[i] == u'"' && i + 1 < value.size() && value[i + 1] == u'"') ++i;
    }
    return pair;
}

using Fields = std::map<std::u16string, std::u16string, std::less<>>;

// The first of the keys the document gives a value.
std::u16string fieldOf(const Fields& fields, std::initializer_list<std::u16string_view> keys) {
    for (const std::u16string_view key : keys) {
        const auto found = fields.find(key);
        if (found != fields.end() && !found->second.empty()) return found->second;
    }
    return {};
}

bool hasField(const Fields& fields, std::u16string_view key) { return fields.contains(key); }

std::optional<Tiyn> amountOf(const Fields& fields, std::u16string_view key,
                             const DocumentPlace& place) {
    const auto found = fields.find(key);
    if (found == fields.end() || found->second.empty()) return std::nullopt;
    const std::optional<Tiyn> amount = parseTiyn(found->second);
    if (!amount) throw StatementRefusal{StatementRule::BadAmount, place.line, place, found->second};
    return amount;
}

DocumentForm formOf(const Fields& fields, std::u16string_view version) {
    for (const std::u16string_view key :
         {u"суммаприход", u"суммарасход", u"номердокумента", u"датадокумента"}) {
        if (hasField(fields, key)) return DocumentForm::Kazakh;
    }
    return version == u"2.00" ? DocumentForm::Kazakh : DocumentForm::Russian;
}

std::u16string purposeOf(const Fields& fields) {
    std::u16string purpose = fieldOf(fields, {u"назначениеплатежа"});
    for (const std::u16string_view key :
         {u"назначениеплатежа1", u"назначениеплатежа2", u"назначениеплатежа3",
          u"назначениеплатежа4", u"назначениеплатежа5", u"назначениеплатежа6"}) {
        const std::u16string more = fieldOf(fields, {key});
        if (more.empty()) continue;
        if (!purpose.empty()) purpose += u' ';
        purpose += more;
    }
    return purpose;
}

DocumentPlace placeOf(const Fields& fields, std::size_t line) {
    return {line, fieldOf(fields, {u"номердокумента", u"номер"}),
            fieldOf(fields, {u"датадокумента", u"дата"})};
}

BankDocument documentOf(const Fields& fields, std::size_t line, std::u16string_view version) {
    BankDocument document;
    document.place = placeOf(fields, line);
    document.form = formOf(fields, version);
    if (document.form == DocumentForm::Kazakh) {
        document.incoming = amountOf(fields, u"суммаприход", document.place);
        document.outgoing = amountOf(fields, u"суммарасход", document.place);
    } else {
        document.amount = amountOf(fields, u"сумма", document.place);
    }
    document.payerAccount =
        fieldOf(fields, {u"плательщиксчет", u"плательщикрасчсчет", u"плательщикиик"});
    document.payerTaxNumber = fieldOf(fields, {u"плательщикинн", u"плательщикбин_иин"});
    document.payeeAccount =
        fieldOf(fields, {u"получательсчет", u"получательрасчсчет", u"получательиик"});
    document.currency = fieldOf(fields, {u"валюта"});
    document.purpose = purposeOf(fields);
    return document;
}

enum class Section { Header, Balance, Document, Ended };

}  // namespace

BankStatement readBankStatement(std::string_view bytes) {
    const std::vector<std::u16string> lines = statementLines(bytes);
    BankStatement statement;
    Section section = Section::Header;
    std::size_t sectionLine = 0;
    Fields fields;
    const auto cutShort = [&] {
        std::optional<DocumentPlace> place;
        if (section == Section::Document) place = placeOf(fields, sectionLine);
        throw StatementRefusal{StatementRule::CutShort, sectionLine, place};
    };
    for (std::size_t index = 1; index < lines.size() && section != Section::Ended; ++index) {
        if (lines[index].empty()) continue;
        const std::size_t line = index + 1;
        KeyValue pair = splitLine(lines[index]);
        const bool opens = pair.key == u"секциярасчсчет" || pair.key == u"секциядокумент";
        if (opens || pair.key == u"конецфайла") {
            if (section != Section::Header) cutShort();
            sectionLine = line;
            fields.clear();
        }
        if (pair.key == u"секциярасчсчет") {
            section = Section::Balance;
            statement.balances.push_back({line});
        } else if (pair.key == u"секциядокумент") {
            section = Section::Document;
        } else if (pair.key == u"конецфайла") {
            section = Section::Ended;
        } else if (section == Section::Header) {
            if (pair.key == u"версияформата") statement.version = pair.value;
            if (pair.key == u"расчсчет" && !pair.value.empty()) {
                statement.accounts.push_back(pair.value);
            }
        } else if (section == Section::Balance) {
            BalanceSection& balance = statement.balances.back();
            if (pair.key == u"расчсчет") balance.account = pair.value;
            if (pair.key == u"всегопоступило" && !pair.value.empty()) {
                balance.received = parseTiyn(pair.value);
                if (!balance.received) {
                    throw StatementRefusal{StatementRule::BadAmount, line, {}, pair.value};
                }
            }
            if (pair.key == u"конецрасчсчет") section = Section::Header;
        } else if (pair.key == u"конецдокумента") {
            statement.documents.push_back(documentOf(fields, sectionLine, statement.version));
            section = Section::Header;
        } else {
            fields.try_emplace(std::move(pair.key), std::move(pair.value));
        }
    }
    if (section != Section::Ended) {
        if (section == Section::Header) sectionLine = lines.size() + 1;
        cutShort();
    }
    return statement;
}
