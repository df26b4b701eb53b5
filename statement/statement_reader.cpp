#include "statement/statement_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>

#include "codec/text_encoding.h"
#include "statement/letter_case.h"
#include "statement/statement_refusal.h"
#include "statement/statement_text.h"
#include "statement/text_words.h"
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

// A key's letters are of the basic Cyrillic block, where a letter's upper
// and lower case differ only in bit 5 of its second byte and bit 0 of its
// first. This mask clears both from every byte, so a key's first and last
// eight bytes under it are the same however the key is written; with its
// length they tell most keys apart, without lowering anything.
constexpr std::uint64_t caseBlind = 0xDEDEDEDEDEDEDEDEu;

struct KeySignature {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::size_t size = 0;
    bool operator==(const KeySignature&) const = default;
};

constexpr auto keySizes =
    std::ranges::minmax(keyNames, {}, [](const KeyName& name) { return name.usual.size(); });
constexpr std::size_t shortestKey = keySizes.min.usual.size();
constexpr std::size_t longestKey = keySizes.max.usual.size();
static_assert(shortestKey >= 8, "a key shorter than its signature");

constexpr KeySignature signatureOf(std::string_view key) {
    return {eightBytesAt(key, 0) & caseBlind, eightBytesAt(key, key.size() - 8) & caseBlind,
            key.size()};
}

constexpr std::size_t keySlots = 64;
constexpr std::size_t slotOf(const KeySignature& signature) {
    return ((signature.head ^ std::rotl(signature.tail, 29) ^ signature.size) *
            0x9E3779B97F4A7C15u) >>
           (64 - std::countr_zero(keySlots));
}

// The key names in lower case, for the files that write keys in another case.
struct LowerName {
    std::array<char, longestKey> bytes{};
    std::size_t size = 0;
    constexpr std::string_view text() const { return {bytes.data(), size}; }
};

// The keys by their signatures, in an open table: slots hold one more than
// the key's place in keyNames, 0 where none is.
struct KeyTable {
    std::array<std::uint8_t, keySlots> slots{};
    std::array<KeySignature, std::size(keyNames)> signatures{};
    std::array<LowerName, std::size(keyNames)> lowerNames{};
};

constexpr KeyTable keyTable = [] {
    KeyTable table;
    for (std::size_t i = 0; i < std::size(keyNames); ++i) {
        const std::string_view usual = keyNames[i].usual;
        table.signatures[i] = signatureOf(usual);
        table.lowerNames[i].size = usual.size();
        lowerInto(usual, table.lowerNames[i].bytes.data());
        std::size_t slot = slotOf(table.signatures[i]);
        while (table.slots[slot] != 0) slot = (slot + 1) % keySlots;
        table.slots[slot] = static_cast<std::uint8_t>(i + 1);
    }
    return table;
}();

// Byte for byte with the key's usual spelling first, then in lower case.
Key keyOf(std::string_view written) {
    if (written.size() < shortestKey || written.size() > longestKey) return Key::Unknown;
    const KeySignature signature = signatureOf(written);
    for (std::size_t slot = slotOf(signature); keyTable.slots[slot] != 0;
         slot = (slot + 1) % keySlots) {
        const std::size_t at = keyTable.slots[slot] - 1u;
        if (keyTable.signatures[at] == signature &&
            (written == keyNames[at].usual ||
             equalsLower(written, keyTable.lowerNames[at].text()))) {
            return keyNames[at].key;
        }
    }
    return Key::Unknown;
}

// A line as the reader takes it.
struct KeyedLine {
    Key key;
    std::string_view value;  // untrimmed; empty when the line has no "="
};

// The keys of the lines of a section by their place after its first line,
// as the last section wrote them: banks write every document with the same
// keys in the same order. A line that begins with the key written at its
// place last time, directly followed by "=", has that key: the key text
// holds no "=", no line feed and no space at either end, so the line is
// what the look-up would find, with no trim and no search for "=". Any
// other line is trimmed and looked up, and its key remembered. Only the
// first 64 places are remembered; the lines beyond are always looked up.
struct KeyLayout {
    struct Written {
        std::string_view text;
        Key key = Key::Unknown;
    };
    std::array<Written, 64> keys{};
    std::size_t place = 0;  // of the next line

    // The line at position at (moved past its line feed), looked up and its
    // key remembered for its place.
    KeyedLine lookUp(std::string_view text, std::size_t& at) {
        const std::size_t here = place++;
        const std::string_view line = withoutLeadingSpaces(rawLine(text, at));
        const std::size_t equals = line.find('=');
        const std::string_view written = withoutTrailingSpaces(line.substr(0, equals));
        const Key key = ::keyOf(written);
        if (here < keys.size()) keys[here] = {written, key};
        return {key,
                equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1)};
    }
};

// Whether a key tells of the statement or its sections rather than of a
// document's fields.
constexpr bool isSectionKey(Key key) {
    return static_cast<unsigned>(key) - 1u < static_cast<unsigned>(Key::Number) - 1u;
}

// A field of a document, as a view of its line, and the line of the section
// it was given in: a field of an earlier section is no field of this one, so
// nothing is cleared as each document starts.
constexpr auto firstField = static_cast<std::size_t>(Key::Number);
struct Field {
    std::string_view value;
    std::size_t line = 0;
    std::size_t section = 0;
};
using Fields = std::array<Field, static_cast<std::size_t>(Key::Count) - firstField>;

constexpr std::uint64_t everyByte(char byte) {
    return 0x0101010101010101u * static_cast<unsigned char>(byte);
}

// Whether eight bytes are ASCII without a quote.
constexpr bool isPlain(std::uint64_t word) {
    const std::uint64_t quotes = word ^ everyByte('"');
    return ((word | ((quotes - everyByte(1)) & ~quotes)) & everyByte('\x80')) == 0;
}

// Most values are numbers, dates and accounts: ASCII without a quote, and
// so what they say as written. Looked at eight bytes at a time, the last
// eight overlapping those before.
bool isPlainAscii(std::string_view value) {
    if (value.size() < 8) {
        return std::ranges::none_of(value,
                                    [](char byte) { return (byte & 0x80) != 0 || byte == '"'; });
    }
    for (std::size_t at = 0;; at += 8) {
        at = std::min(at, value.size() - 8);
        if (!isPlain(eightBytesAt(value, at))) return false;
        if (at == value.size() - 8) return true;
    }
}

// A value with letters or a quote as the user sees it: "" in it is a
// quote. Ill-formed UTF-8 is refused naming its line.
std::string_view lettersText(std::string_view value, std::size_t line,
                             std::deque<std::string>& ownTexts) {
    if (!isWellFormedUtf8(value)) throw StatementRefusal{StatementRule::BadText, line};
    if (value.find('"') == std::string_view::npos) return value;
    std::string& text = ownTexts.emplace_back(value);
    for (std::size_t at = 0; (at = text.find("\"\"", at)) != std::string::npos; ++at) {
        text.erase(at, 1);
    }
    return text;
}

// A value as the user sees it; the test for plain ASCII where the value is
// taken, as most values are.
inline std::string_view valueText(std::string_view value, std::size_t line,
                                  std::deque<std::string>& ownTexts) {
    return isPlainAscii(value) ? value : lettersText(value, line, ownTexts);
}

// The fields of a document and where the texts made of them are kept.
struct DocumentFields {
    Fields fields;
    std::size_t section;  // the line of the section being read
    std::deque<std::string>& ownTexts;

    Field& at(Key key) { return fields[static_cast<std::size_t>(key) - firstField]; }

    // A field keeps the first value its section gives it, trimmed only
    // then: most keys are passed over.
    void keep(Key key, std::string_view value, std::size_t line) {
        Field& field = at(key);
        if (field.section != section) field = {trimSpaces(value), line, section};
    }

    const Field* given(Key key) {
        const Field& field = at(key);
        return field.section == section ? &field : nullptr;
    }

    // The first of the keys the document gives a value.
    std::string_view text(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            const Field* field = given(key);
            if (field != nullptr && !field->value.empty()) {
                return valueText(field->value, field->line, ownTexts);
            }
        }
        return {};
    }

    std::optional<Tiyn> amount(Key key, const DocumentPlace& place) {
        const Field* field = given(key);
        if (field == nullptr || field->value.empty()) return std::nullopt;
        const std::optional<Tiyn> amount = parseTiyn(field->value);
        if (!amount) {
            throw StatementRefusal{StatementRule::BadAmount, place.line, place,
                                   std::string(valueText(field->value, field->line, ownTexts))};
        }
        return amount;
    }

    DocumentForm form(std::string_view version) {
        for (const Key key : {Key::Incoming, Key::Outgoing, Key::KazakhNumber, Key::KazakhDate}) {
            if (given(key) != nullptr) return DocumentForm::Kazakh;
        }
        return version == "2.00" ? DocumentForm::Kazakh : DocumentForm::Russian;
    }

    std::string_view purpose() {
        std::string_view purpose = text({Key::Purpose});
        std::string* joined = nullptr;
        for (const Key key : {Key::Purpose1, Key::Purpose2, Key::Purpose3, Key::Purpose4,
                              Key::Purpose5, Key::Purpose6}) {
            const std::string_view more = text({key});
            if (more.empty()) continue;
            if (purpose.empty()) {
                purpose = more;
                continue;
            }
            if (joined == nullptr) joined = &ownTexts.emplace_back(purpose);
            *joined += ' ';
            *joined += more;
            purpose = *joined;
        }
        return purpose;
    }

    DocumentPlace place() {
        return {section, std::string(text({Key::KazakhNumber, Key::Number})),
                std::string(text({Key::KazakhDate, Key::Date}))};
    }

    BankDocument document(std::string_view version) {
        BankDocument document;
        document.place = place();
        document.form = form(version);
        if (document.form == DocumentForm::Kazakh) {
            document.incoming = amount(Key::Incoming, document.place);
            document.outgoing = amount(Key::Outgoing, document.place);
        } else {
            document.amount = amount(Key::Amount, document.place);
        }
        document.payerAccount =
            text({Key::PayerAccount, Key::PayerSettlementAccount, Key::PayerIban});
        document.payerTaxNumber = text({Key::PayerTaxNumber, Key::PayerBinIin});
        document.payeeAccount =
            text({Key::PayeeAccount, Key::PayeeSettlementAccount, Key::PayeeIban});
        document.currency = text({Key::Currency});
        document.purpose = purpose();
        return document;
    }
};

// Whether two texts of the same size are the same: keys of 8 to 48 bytes
// (the most) compared as overlapping words, without a call.
inline bool sameBytes(std::string_view one, std::string_view other) {
    const std::size_t size = one.size();
    if (size < 8 || size > 48) return one == other;
    const auto differs = [&](std::size_t at) {
        return eightBytesAt(one, at) ^ eightBytesAt(other, at);
    };
    if (size <= 16) return (differs(0) | differs(size - 8)) == 0;
    const std::uint64_t tail = differs(size - 16) | differs(size - 8);
    if (size <= 32) return (differs(0) | differs(8) | tail) == 0;
    return (differs(0) | differs(8) | differs(16) | differs(24) | tail) == 0;
}

// Reads the lines from position at that begin with the key remembered for
// their place, up to one of a section key, which it returns; or up to a
// line that does not begin so, or the end of the text, giving Unknown. The
// fields on the way are kept in document when one is given, else passed
// over like unknown keys. These are the most of a statement's lines: the
// look-up is left to the caller, so that the loop's state stays in
// registers.
KeyedLine readRemembered(std::string_view text, std::size_t& at, std::size_t& line,
                         KeyLayout& layout, DocumentFields* document) {
    const char* next = text.data() + at;
    const char* const end = text.data() + text.size();
    std::size_t place = layout.place;
    std::size_t read = line;
    KeyedLine found{Key::Unknown, {}};
    for (; place < layout.keys.size() && next < end; ++place) {
        const KeyLayout::Written& last = layout.keys[place];
        const std::size_t size = last.text.size();
        if (static_cast<std::size_t>(end - next) <= size || next[size] != '=' ||
            !sameBytes({next, size}, last.text)) {
            break;
        }
        const char* const value = next + size + 1;
        const void* feed = std::memchr(value, '\n', static_cast<std::size_t>(end - value));
        const char* const valueEnd = feed != nullptr ? static_cast<const char*>(feed) : end;
        next = feed != nullptr ? valueEnd + 1 : end;
        ++read;
        if (last.key == Key::Unknown) continue;
        const std::string_view written(value, static_cast<std::size_t>(valueEnd - value));
        if (isSectionKey(last.key)) {
            found = {last.key, written};
            ++place;
            break;
        }
        if (document != nullptr) document->keep(last.key, written, read);
    }
    at = static_cast<std::size_t>(next - text.data());
    line = read;
    layout.place = place;
    return found;
}

enum class Section { Header, Balance, Document, Ended };

}  // namespace

BankStatement readBankStatement(std::string_view bytes) {
    BankStatement statement;
    const std::string_view text = statementText(bytes, statement.ownTexts.emplace_back());
    Section section = Section::Header;
    DocumentFields document{{}, 0, statement.ownTexts};
    KeyLayout layout;
    const auto cutShort = [&] {
        std::optional<DocumentPlace> place;
        if (section == Section::Document) place = document.place();
        throw StatementRefusal{StatementRule::CutShort, document.section, place};
    };
    std::size_t at = 0;
    nextLine(text, at);  // the signature
    std::size_t line = 1;
    while (at < text.size() && section != Section::Ended) {
        DocumentFields* const fields = section == Section::Document ? &document : nullptr;
        KeyedLine next = readRemembered(text, at, line, layout, fields);
        if (next.key == Key::Unknown) {
            if (at >= text.size()) break;
            next = layout.lookUp(text, at);
            ++line;
            if (next.key == Key::Unknown) continue;
            if (!isSectionKey(next.key)) {
                if (fields != nullptr) fields->keep(next.key, next.value, line);
                continue;
            }
        }
        const Key key = next.key;
        const std::string_view value = trimSpaces(next.value);
        if (key == Key::BalanceStart || key == Key::DocumentStart || key == Key::FileEnd) {
            if (section != Section::Header) cutShort();
            document.section = line;
            layout.place = 0;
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
            if (key == Key::Version) statement.version = valueText(value, line, statement.ownTexts);
            if (key == Key::Account && !value.empty()) {
                statement.accounts.emplace_back(valueText(value, line, statement.ownTexts));
            }
        } else if (section == Section::Balance) {
            BalanceSection& balance = statement.balances.back();
            if (key == Key::Account) balance.account = valueText(value, line, statement.ownTexts);
            if (key == Key::Received && !value.empty()) {
                balance.received = parseTiyn(value);
                if (!balance.received) {
                    throw StatementRefusal{StatementRule::BadAmount,
                                           line,
                                           {},
                                           std::string(valueText(value, line, statement.ownTexts))};
                }
            }
            if (key == Key::BalanceEnd) section = Section::Header;
        } else if (key == Key::DocumentEnd) {
            statement.documents.push_back(document.document(statement.version));
            section = Section::Header;
        }
    }
    if (section != Section::Ended) {
        if (section == Section::Header) document.section = line + 1;
        cutShort();
    }
    return statement;
}
