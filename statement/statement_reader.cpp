#include "statement/statement_reader.h"

#include <array>

#include "codec/text_encoding.h"
#include "statement/letter_case.h"
#include "statement/statement_refusal.h"
#include "statement/statement_text.h"
#include "statement/tiyn_amount.h"

namespace {

// The keys the reader looks at; every other key is passed over.
enum class Key {
    Unknown,
    Version,
    Account,
    BalanceStart,
    BalanceEnd,
    Received,
    DocumentStart,
    DocumentEnd,
    FileEnd,
    // A document's fields, in the order of the fields array.
    Number,
    KazakhNumber,
    Date,
    KazakhDate,
    Amount,
    Incoming,
    Outgoing,
    PayerAccount,
    PayerSettlementAccount,
    PayerIban,
    PayerTaxNumber,
    PayerBinIin,
    PayeeAccount,
    PayeeSettlementAccount,
    PayeeIban,
    Currency,
    Purpose,
    Purpose1,
    Purpose2,
    Purpose3,
    Purpose4,
    Purpose5,
    Purpose6,
    Count
};

// Each key as the files usually write it.
struct KeyName {
    std::string_view usual;
    Key key;
};

constexpr KeyName keyNames[] = {
    {"ВерсияФормата", Key::Version},
    {"РасчСчет", Key::Account},
    {"СекцияРасчСчет", Key::BalanceStart},
    {"КонецРасчСчет", Key::BalanceEnd},
    {"ВсегоПоступило", Key::Received},
    {"СекцияДокумент", Key::DocumentStart},
    {"КонецДокумента", Key::DocumentEnd},
    {"КонецФайла", Key::FileEnd},
    {"Номер", Key::Number},
    {"НомерДокумента", Key::KazakhNumber},
    {"Дата", Key::Date},
    {"ДатаДокумента", Key::KazakhDate},
    {"Сумма", Key::Amount},
    {"СуммаПриход", Key::Incoming},
    {"СуммаРасход", Key::Outgoing},
    {"ПлательщикСчет", Key::PayerAccount},
    {"ПлательщикРасчСчет", Key::PayerSettlementAccount},
    {"ПлательщикИИК", Key::PayerIban},
    {"ПлательщикИНН", Key::PayerTaxNumber},
    {"ПлательщикБИН_ИИН", Key::PayerBinIin},
    {"ПолучательСчет", Key::PayeeAccount},
    {"ПолучательРасчСчет", Key::PayeeSettlementAccount},
    {"ПолучательИИК", Key::PayeeIban},
    {"Валюта", Key::Currency},
    {"НазначениеПлатежа", Key::Purpose},
    {"НазначениеПлатежа1", Key::Purpose1},
    {"НазначениеПлатежа2", Key::Purpose2},
    {"НазначениеПлатежа3", Key::Purpose3},
    {"НазначениеПлатежа4", Key::Purpose4},
    {"НазначениеПлатежа5", Key::Purpose5},
    {"НазначениеПлатежа6", Key::Purpose6},
};

constexpr std::size_t longestKey = 40;  // bytes; no key the reader knows is longer

// The last letter of a key in lower case: keys of one length mostly differ
// in it, so it is compared before the whole key.
constexpr char16_t lastLetterLower(std::string_view key) {
    const std::size_t last = key.size() >= 2 && isCyrillicAt(key, key.size() - 2) ? 2 : 1;
    return lowerLetterAt(key.substr(key.size() - last));
}

// The key names in lower case, for the files that write keys in another case.
struct LowerName {
    std::array<char, longestKey> bytes{};
    std::size_t size = 0;
    char16_t last = 0;
    constexpr std::string_view text() const { return {bytes.data(), size}; }
};

constexpr auto lowerNames = [] {
    std::array<LowerName, std::size(keyNames)> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i].size = keyNames[i].usual.size();
        lowerInto(keyNames[i].usual, names[i].bytes.data());
        names[i].last = lastLetterLower(keyNames[i].usual);
    }
    return names;
}();

// The key names by their length in bytes: order holds their places in
// keyNames, those of length n from start[n] to start[n + 1].
struct KeysByLength {
    std::array<std::size_t, longestKey + 2> start{};
    std::array<std::size_t, std::size(keyNames)> order{};
};

constexpr KeysByLength keysByLength = [] {
    KeysByLength index;
    std::size_t next = 0;
    for (std::size_t length = 0; length <= longestKey; ++length) {
        index.start[length] = next;
        for (std::size_t i = 0; i < std::size(keyNames); ++i) {
            if (keyNames[i].usual.size() == length) index.order[next++] = i;
        }
    }
    index.start[longestKey + 1] = next;
    return index;
}();
static_assert(keysByLength.start[longestKey + 1] == std::size(keyNames), "a key beyond longestKey");

// Letters keep their length in lower case, so only keys of the written
// key's length are compared: byte for byte with the usual spelling first,
// then in lower case those that end in the same letter.
Key keyOf(std::string_view written) {
    if (written.size() > longestKey) return Key::Unknown;
    const std::size_t first = keysByLength.start[written.size()];
    const std::size_t last = keysByLength.start[written.size() + 1];
    for (std::size_t i = first; i < last; ++i) {
        const KeyName& name = keyNames[keysByLength.order[i]];
        // Keys of one length mostly differ in their last letter.
        if (written.back() == name.usual.back() && written == name.usual) return name.key;
    }
    if (first == last) return Key::Unknown;
    const char16_t lastLetter = lastLetterLower(written);
    for (std::size_t i = first; i < last; ++i) {
        const std::size_t at = keysByLength.order[i];
        if (lowerNames[at].last == lastLetter && equalsLower(written, lowerNames[at].text())) {
            return keyNames[at].key;
        }
    }
    return Key::Unknown;
}

// The fields of the document being read, as views of its lines.
constexpr auto firstField = static_cast<std::size_t>(Key::Number);
struct Field {
    std::string_view value;
    std::size_t line;
};
using Fields = std::array<std::optional<Field>, static_cast<std::size_t>(Key::Count) - firstField>;

std::optional<Field>& fieldAt(Fields& fields, Key key) {
    return fields[static_cast<std::size_t>(key) - firstField];
}

// A value as the user sees it: "" in it is a quote. Ill-formed UTF-8 is
// refused naming its line.
std::string valueText(std::string_view value, std::size_t line) {
    if (!utf16LengthOf(value)) throw StatementRefusal{StatementRule::BadText, line};
    std::string text(value);
    for (std::size_t at = 0; (at = text.find("\"\"", at)) != std::string::npos; ++at) {
        text.erase(at, 1);
    }
    return text;
}

// The first of the keys the document gives a value.
std::string fieldOf(Fields& fields, std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        const std::optional<Field>& field = fieldAt(fields, key);
        if (field && !field->value.empty()) return valueText(field->value, field->line);
    }
    return {};
}

std::optional<Tiyn> amountOf(Fields& fields, Key key, const DocumentPlace& place) {
    const std::optional<Field>& field = fieldAt(fields, key);
    if (!field || field->value.empty()) return std::nullopt;
    const std::optional<Tiyn> amount = parseTiyn(field->value);
    if (!amount) {
        throw StatementRefusal{StatementRule::BadAmount, place.line, place,
                               valueText(field->value, field->line)};
    }
    return amount;
}

DocumentForm formOf(Fields& fields, std::string_view version) {
    for (const Key key : {Key::Incoming, Key::Outgoing, Key::KazakhNumber, Key::KazakhDate}) {
        if (fieldAt(fields, key)) return DocumentForm::Kazakh;
    }
    return version == "2.00" ? DocumentForm::Kazakh : DocumentForm::Russian;
}

std::string purposeOf(Fields& fields) {
    std::string purpose = fieldOf(fields, {Key::Purpose});
    for (const Key key : {Key::Purpose1, Key::Purpose2, Key::Purpose3, Key::Purpose4, Key::Purpose5,
                          Key::Purpose6}) {
        const std::string more = fieldOf(fields, {key});
        if (more.empty()) continue;
        if (!purpose.empty()) purpose += ' ';
        purpose += more;
    }
    return purpose;
}

DocumentPlace placeOf(Fields& fields, std::size_t line) {
    return {line, fieldOf(fields, {Key::KazakhNumber, Key::Number}),
            fieldOf(fields, {Key::KazakhDate, Key::Date})};
}

BankDocument documentOf(Fields& fields, std::size_t line, std::string_view version) {
    BankDocument document;
    document.place = placeOf(fields, line);
    document.form = formOf(fields, version);
    if (document.form == DocumentForm::Kazakh) {
        document.incoming = amountOf(fields, Key::Incoming, document.place);
        document.outgoing = amountOf(fields, Key::Outgoing, document.place);
    } else {
        document.amount = amountOf(fields, Key::Amount, document.place);
    }
    document.payerAccount =
        fieldOf(fields, {Key::PayerAccount, Key::PayerSettlementAccount, Key::PayerIban});
    document.payerTaxNumber = fieldOf(fields, {Key::PayerTaxNumber, Key::PayerBinIin});
    document.payeeAccount =
        fieldOf(fields, {Key::PayeeAccount, Key::PayeeSettlementAccount, Key::PayeeIban});
    document.currency = fieldOf(fields, {Key::Currency});
    document.purpose = purposeOf(fields);
    return document;
}

enum class Section { Header, Balance, Document, Ended };

}  // namespace

BankStatement readBankStatement(std::string_view bytes) {
    std::string converted;
    const std::string_view text = statementText(bytes, converted);
    BankStatement statement;
    Section section = Section::Header;
    std::size_t sectionLine = 0;
    Fields fields;
    const auto cutShort = [&] {
        std::optional<DocumentPlace> place;
        if (section == Section::Document) place = placeOf(fields, sectionLine);
        throw StatementRefusal{StatementRule::CutShort, sectionLine, place};
    };
    std::size_t at = 0;
    nextLine(text, at);  // the signature
    std::size_t line = 1;
    while (at < text.size() && section != Section::Ended) {
        const std::string_view content = nextLine(text, at);
        ++line;
        if (content.empty()) continue;
        const std::size_t equals = content.find('=');
        const Key key = keyOf(trimSpaces(content.substr(0, equals)));
        if (key == Key::Unknown) continue;
        const std::string_view value = equals == std::string_view::npos
                                           ? std::string_view()
                                           : trimSpaces(content.substr(equals + 1));
        if (key == Key::BalanceStart || key == Key::DocumentStart || key == Key::FileEnd) {
            if (section != Section::Header) cutShort();
            sectionLine = line;
            fields = {};
        }
        switch (key) {
            case Key::BalanceStart:
                section = Section::Balance;
                statement.balances.push_back({line});
                continue;
            case Key::DocumentStart:
                section = Section::Document;
                continue;
            case Key::FileEnd:
                section = Section::Ended;
                continue;
            default:
                break;
        }
        if (section == Section::Header) {
            if (key == Key::Version) statement.version = valueText(value, line);
            if (key == Key::Account && !value.empty()) {
                statement.accounts.push_back(valueText(value, line));
            }
        } else if (section == Section::Balance) {
            BalanceSection& balance = statement.balances.back();
            if (key == Key::Account) balance.account = valueText(value, line);
            if (key == Key::Received && !value.empty()) {
                balance.received = parseTiyn(value);
                if (!balance.received) {
                    throw StatementRefusal{
                        StatementRule::BadAmount, line, {}, valueText(value, line)};
                }
            }
            if (key == Key::BalanceEnd) section = Section::Header;
        } else if (key == Key::DocumentEnd) {
            statement.documents.push_back(documentOf(fields, sectionLine, statement.version));
            section = Section::Header;
        } else if (key >= Key::Number) {
            std::optional<Field>& field = fieldAt(fields, key);
            if (!field) field = Field{value, line};
        }
    }
    if (section != Section::Ended) {
        if (section == Section::Header) sectionLine = line + 1;
        cutShort();
    }
    return statement;
}
