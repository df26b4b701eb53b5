#include "statement/purpose_reading.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "statement/letter_case.h"
#include "statement/text_words.h"

namespace {

constexpr bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

constexpr bool isIdByte(char byte) {
    return isDigit(byte) || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           byte == '-' || byte == '_';
}

constexpr std::string_view numberSign = "\xE2\x84\x96";  // №

// What a word of a purpose is to the invoice numbers.
enum class Kind : unsigned char {
    Plain,
    Invoice,
    Abbreviation,  // сч, an invoice word when a full stop follows it
    Marker,        // №, N, No, #
    Contract,
    Joiner,
};

// The words looked for, in lower case: a word is of the kind when it starts
// with a stem, or is the whole word.
struct LookedFor {
    std::string_view lower;
    Kind kind;
    bool stem;
};

constexpr LookedFor lookedFor[] = {
    {"счет", Kind::Invoice, true},      {"счёт", Kind::Invoice, true},
    {"шот", Kind::Invoice, true},       {"invoice", Kind::Invoice, true},
    {"сч-ф", Kind::Invoice, false},     {"inv", Kind::Invoice, false},
    {"сч", Kind::Abbreviation, false},  {"n", Kind::Marker, false},
    {"no", Kind::Marker, false},        {"договор", Kind::Contract, true},
    {"контракт", Kind::Contract, true}, {"шарт", Kind::Contract, true},
    {"contract", Kind::Contract, true}, {"и", Kind::Joiner, false},
    {"and", Kind::Joiner, false},       {"және", Kind::Joiner, false},
};

// A letter of a word: an ID byte, or from 128 on a letter of the Cyrillic
// block by its place in it.
constexpr std::size_t letterCount = 128 + 0x100;

constexpr std::size_t cyrillicLetter(char lead, char second) {
    return 128 + (twoByteLetter(lead, second) - 0x0400);
}

constexpr std::size_t lowerOf(std::size_t letter) {
    if (letter >= 'A' && letter <= 'Z') return letter + ('a' - 'A');
    if (letter < 128) return letter;
    return 128 + (cyrillicLower[letter - 128] - 0x0400);
}

// Each letter of the words looked for has a code of its own (in lower case,
// numbered as they first appear); every other letter of a word has
// otherLetter. A word is read as the codes of its first letters packed into
// one number, compared with each word looked for at once.
constexpr unsigned letterBits = 5;
constexpr unsigned otherLetter = (1u << letterBits) - 1;
constexpr unsigned keyBits = 60;  // 12 letters

template <typename Each>
constexpr void forEachLetter(std::string_view lower, Each each) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (static_cast<unsigned char>(lower[i]) < 128) {
            each(static_cast<std::size_t>(lower[i]));
        } else {
            each(cyrillicLetter(lower[i], lower[i + 1]));
            ++i;
        }
    }
}

struct LetterCodes {
    std::array<unsigned char, letterCount> codes{};
    unsigned used = 0;
};

constexpr LetterCodes letterCodesOf() {
    LetterCodes own;
    for (const LookedFor& word : lookedFor) {
        forEachLetter(word.lower, [&](std::size_t letter) {
            if (own.codes[letter] == 0) own.codes[letter] = static_cast<unsigned char>(++own.used);
        });
    }
    LetterCodes all{{}, own.used};
    for (std::size_t letter = 0; letter < letterCount; ++letter) {
        const unsigned char code = own.codes[lowerOf(letter)];
        all.codes[letter] = static_cast<unsigned char>(code != 0 ? code : otherLetter);
    }
    return all;
}

constexpr LetterCodes letterCodes = letterCodesOf();
static_assert(letterCodes.used < otherLetter, "more letters looked for than codes");

// The first letters of a word, packed as their codes.
struct Key {
    std::uint64_t bits = 0;
    unsigned shift = 0;
    constexpr void add(std::size_t letter) {
        if (shift >= keyBits) return;
        bits |= std::uint64_t{letterCodes.codes[letter]} << shift;
        shift += letterBits;
    }
};

struct KeyOf {
    std::uint64_t bits;
    std::uint64_t mask;  // a stem's letters, or all of a whole word's
    Kind kind;
};

constexpr std::array<KeyOf, std::size(lookedFor)> lookedForKeys = [] {
    std::array<KeyOf, std::size(lookedFor)> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Key key;
        forEachLetter(lookedFor[i].lower, [&](std::size_t letter) { key.add(letter); });
        if (key.shift >= keyBits) throw "a word looked for is longer than a key holds";
        const std::uint64_t letters = (std::uint64_t{1} << key.shift) - 1;
        keys[i] = {key.bits, lookedFor[i].stem ? letters : ~std::uint64_t{0}, lookedFor[i].kind};
    }
    return keys;
}();

// The codes that begin a word looked for, so that most words are told from
// them by their first letter alone.
constexpr std::uint32_t firstLetters = [] {
    std::uint32_t first = 0;
    for (const KeyOf& key : lookedForKeys) first |= std::uint32_t{1} << (key.bits & otherLetter);
    return first;
}();

// The words looked for in the order of their first letter's code, and where
// those of each first letter begin in it, so that a word is compared only
// with those that begin as it does. The order of the words does not matter,
// as no word is also another word or begins with another's stem: no word
// has two kinds.
struct KeysByFirstLetter {
    std::array<KeyOf, std::size(lookedFor)> keys{};
    std::array<unsigned char, otherLetter + 2> begins{};
};

constexpr KeysByFirstLetter keysByFirstLetter = [] {
    for (const KeyOf& one : lookedForKeys) {
        for (const KeyOf& other : lookedForKeys) {
            if (&one != &other && (other.bits & one.mask) == one.bits) {
                throw "a word looked for is also another one";
            }
        }
    }
    KeysByFirstLetter byFirst;
    std::size_t count = 0;
    for (unsigned code = 0; code <= otherLetter; ++code) {
        byFirst.begins[code] = static_cast<unsigned char>(count);
        for (const KeyOf& key : lookedForKeys) {
            if ((key.bits & otherLetter) == code) byFirst.keys[count++] = key;
        }
    }
    byFirst.begins[otherLetter + 1] = static_cast<unsigned char>(count);
    return byFirst;
}();

constexpr Kind kindOf(const Key& key) {
    const std::uint64_t first = key.bits & otherLetter;
    for (std::size_t i = keysByFirstLetter.begins[first]; i < keysByFirstLetter.begins[first + 1];
         ++i) {
        const KeyOf& word = keysByFirstLetter.keys[i];
        if ((key.bits & word.mask) == word.bits) return word.kind;
    }
    return Kind::Plain;
}

// What a byte of a purpose is to the words.
enum class ByteKind : unsigned char { Between, ListMark, Id, CyrillicLead, Hash, SignLead };

constexpr std::array<ByteKind, 256> byteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (std::size_t byte = 0; byte < kinds.size(); ++byte) {
        const char c = static_cast<char>(byte);
        kinds[byte] = isIdByte(c)            ? ByteKind::Id
                      : isCyrillicLead(c)    ? ByteKind::CyrillicLead
                      : c == ',' || c == ';' ? ByteKind::ListMark
                      : c == '#'             ? ByteKind::Hash
                      : c == numberSign[0]   ? ByteKind::SignLead
                                             : ByteKind::Between;
    }
    return kinds;
}();

constexpr ByteKind kindOfByte(char byte) { return byteKinds[static_cast<unsigned char>(byte)]; }

// Whether a letter of the Cyrillic block (a lead byte, then a continuation
// byte) stands at i: both bytes judged at once.
inline bool isCyrillicPairAt(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size()) return false;
    const auto pair = wordAt<std::uint16_t>(text.data() + i);
    if constexpr (std::endian::native == std::endian::little) return (pair & 0xC0FC) == 0x80D0;
    return (pair & 0xFCC0) == 0xD080;
}

// Whether a word of this kind may name the tokens after it.
constexpr bool mayName(Kind kind) {
    return kind == Kind::Invoice || kind == Kind::Abbreviation || kind == Kind::Marker;
}

// Whether a letter of a word ends just before at: an ID byte or a Cyrillic
// letter (a lead byte is never part of what stands before it, so the two
// bytes before at are a letter whenever they look like one).
inline bool letterEndsAt(std::string_view text, std::size_t at) {
    if (at == 0) return false;
    return kindOfByte(text[at - 1]) == ByteKind::Id || (at >= 2 && isCyrillicPairAt(text, at - 2));
}

// Whether the word at `at` (an ID byte or a Cyrillic letter) begins as a word
// looked for.
inline bool beginsAsLookedFor(std::string_view text, std::size_t at) {
    const std::size_t first = kindOfByte(text[at]) == ByteKind::Id
                                  ? static_cast<unsigned char>(text[at])
                                  : cyrillicLetter(text[at], text[at + 1]);
    return (firstLetters >> letterCodes.codes[first] & 1) != 0;
}

// The letters of a word read from its first byte on.
struct Letters {
    std::size_t end;
    std::size_t idEnd;  // the end of the ID bytes the word begins with
    Kind kind;
};

// The word that begins at `at`. figureAt is lowered to the place of its
// first digits that may begin a figure (those that begin a run of ID bytes).
// Inline wherever it is called: a call passes the places through memory,
// which costs about as much as reading a short word.
[[gnu::always_inline]] inline Letters lettersFrom(std::string_view text, std::size_t at,
                                                  std::size_t& figureAt) {
    std::size_t i = at;
    const auto isId = [&](std::size_t place) {
        return place < text.size() && kindOfByte(text[place]) == ByteKind::Id;
    };
    // The letters of a word that no word looked for begins as are passed
    // without being packed.
    const bool startsWithId = isId(i);
    Key key;
    if (!beginsAsLookedFor(text, i)) key.shift = keyBits;
    const auto readIdBytes = [&] {
        if (figureAt > i && isDigit(text[i])) figureAt = i;
        do {
            key.add(static_cast<unsigned char>(text[i]));
        } while (isId(++i));
    };
    if (startsWithId) readIdBytes();
    const std::size_t idEnd = i;
    while (isCyrillicPairAt(text, i)) {
        do {
            key.add(cyrillicLetter(text[i], text[i + 1]));
            i += 2;
        } while (isCyrillicPairAt(text, i));
        if (isId(i)) readIdBytes();
    }
    Kind kind = kindOf(key);
    if (kind == Kind::Abbreviation) {
        kind = i < text.size() && text[i] == '.' ? Kind::Invoice : Kind::Plain;
    }
    return {i, idEnd, kind};
}

// The first letters of the words that may name, as codes.
constexpr std::uint32_t namingFirstLetters = [] {
    std::uint32_t first = 0;
    for (const KeyOf& key : lookedForKeys) {
        if (mayName(key.kind)) first |= std::uint32_t{1} << (key.bits & otherLetter);
    }
    return first;
}();

constexpr bool beginsNaming(std::size_t letter) {
    return (namingFirstLetters >> letterCodes.codes[letter] & 1) != 0;
}

// The bytes that a search for the words that may name stops at: a first
// letter of theirs (of a Cyrillic letter, its second byte), the first byte of
// a sign, and while no figure may begin yet, a digit.
enum Stop : unsigned char { NamingByte = 1, Digit = 2 };

constexpr std::array<unsigned char, 256> stops = [] {
    std::array<unsigned char, 256> stop{};
    for (std::size_t letter = 0; letter < letterCount; ++letter) {
        if (letter < 128 && !isIdByte(static_cast<char>(letter))) continue;
        const std::size_t byte = letter < 128 ? letter : 0x80 | ((letter - 128) & 0x3F);
        if (beginsNaming(letter)) stop[byte] |= NamingByte;
    }
    stop['#'] |= NamingByte;
    stop[static_cast<unsigned char>(numberSign[0])] |= NamingByte;
    for (char digit = '0'; digit <= '9'; ++digit) stop[static_cast<unsigned char>(digit)] |= Digit;
    return stop;
}();

constexpr unsigned char stopOf(char byte) { return stops[static_cast<unsigned char>(byte)]; }

// The first byte from i on that is one of the stops looked for, or the end:
// four bytes judged at a time, as most bytes are passed.
inline std::size_t stopFrom(std::string_view text, std::size_t i, unsigned char looked) {
    for (; i + 4 <= text.size(); i += 4) {
        if (((stopOf(text[i]) | stopOf(text[i + 1]) | stopOf(text[i + 2]) | stopOf(text[i + 3])) &
             looked) != 0) {
            break;
        }
    }
    while (i < text.size() && (stopOf(text[i]) & looked) == 0) ++i;
    return i;
}

// The words of a purpose (letters of Latin and Cyrillic, digits, - and _, or
// a № or # sign), read one after another, each found and told apart as its
// bytes are passed.
class Words {
  public:
    explicit Words(std::string_view text) : purpose(text) {}

    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t tokenEnd = 0;  // the end of the ID bytes the word begins with
    Kind kind = Kind::Plain;
    bool afterListMark = false;  // a , or ; stands between it and the word before
    bool afterContract = false;  // the word before is a contract word
    // Where the first figure may begin among the bytes passed: a figure
    // begins with the digits that begin a run of ID bytes.
    std::size_t figuresFrom = std::string_view::npos;

    // Reads the next word; false after the last. When no word is listed, a
    // word without a , or ; before it that begins as no word looked for can
    // neither go on the list nor name: it is taken as plain without being
    // read, as ending at its beginning, from where the next naming word is
    // looked for.
    bool next(bool listed) {
        const std::string_view text = purpose;  // kept apart from the places stored
        bool listMark = false;
        std::size_t i = end;
        for (;; ++i) {
            if (i >= text.size()) return false;
            const ByteKind byte = kindOfByte(text[i]);
            if (byte == ByteKind::Between) continue;
            if (byte == ByteKind::Id) break;
            if (byte == ByteKind::CyrillicLead) {
                if (isCyrillicPairAt(text, i)) break;
            } else if (byte == ByteKind::ListMark) {
                listMark = true;
            } else if (const std::size_t sign = signAt(i)) {
                take(i, {i + sign, i, Kind::Marker}, kind == Kind::Contract, listMark);
                return true;
            }
        }
        if (!listed && !listMark && !beginsAsLookedFor(text, i)) {
            take(i, {i, i, Kind::Plain}, false);
            return true;
        }
        std::size_t figureAt = figuresFrom;
        take(i, lettersFrom(text, i, figureAt), kind == Kind::Contract, listMark);
        figuresFrom = figureAt;
        return true;
    }

    // Reads on to the next word that may name an invoice (an invoice word or
    // a marker); false when none follows. Most words cannot: the bytes are
    // passed over up to where such a word, a sign or the first figure could
    // begin.
    bool nextNaming() {
        const std::string_view text = purpose;
        std::size_t figureAt = figuresFrom;
        for (std::size_t i = end;; ++i) {
            const unsigned char looked =
                figureAt == std::string_view::npos ? NamingByte | Digit : NamingByte;
            i = stopFrom(text, i, looked);
            if (i >= text.size()) {
                figuresFrom = figureAt;
                return false;
            }
            if (isDigit(text[i])) {
                if (i == 0 || kindOfByte(text[i - 1]) != ByteKind::Id) figureAt = i;
                continue;
            }
            if (const std::size_t sign = signAt(i)) {
                take(i, {i + sign, i, Kind::Marker}, contractEndsAt(i));
                figuresFrom = figureAt;
                return true;
            }
            std::size_t from = i;
            if (kindOfByte(text[i]) != ByteKind::Id) {
                // The second byte of a Cyrillic letter, if it is one.
                if (i == 0 || !isCyrillicPairAt(text, i - 1) ||
                    !beginsNaming(cyrillicLetter(text[i - 1], text[i]))) {
                    continue;
                }
                from = i - 1;
            }
            if (letterEndsAt(text, from)) continue;
            const Letters letters = lettersFrom(text, from, figureAt);
            if (mayName(letters.kind)) {
                take(from, letters, letters.kind == Kind::Marker && contractEndsAt(from));
                figuresFrom = figureAt;
                return true;
            }
            i = letters.end - 1;
        }
    }

  private:
    // The length of the № or # sign at i, or 0.
    std::size_t signAt(std::size_t i) const {
        if (purpose[i] == '#') return 1;
        return purpose.substr(i, numberSign.size()) == numberSign ? numberSign.size() : 0;
    }
    // Whether the word before the one at `at` is a contract word: read back
    // over the bytes between to its last letter.
    bool contractEndsAt(std::size_t at) const {
        std::size_t last = at;
        for (; !letterEndsAt(purpose, last); --last) {
            if (last == 0 || purpose[last - 1] == '#' ||
                (last >= numberSign.size() &&
                 purpose.substr(last - numberSign.size(), numberSign.size()) == numberSign)) {
                return false;
            }
        }
        std::size_t first = last;
        while (letterEndsAt(purpose, first)) {
            first -= kindOfByte(purpose[first - 1]) == ByteKind::Id ? 1 : 2;
        }
        std::size_t figureAt = std::string_view::npos;
        return lettersFrom(purpose, first, figureAt).kind == Kind::Contract;
    }
    void take(std::size_t at, const Letters& letters, bool contractBefore, bool listMark = false) {
        begin = at;
        end = letters.end;
        tokenEnd = letters.idEnd;
        kind = letters.kind;
        afterListMark = listMark;
        afterContract = contractBefore;
    }
    std::string_view purpose;
};

// Whether the bytes from at on begin a date (12.02.2026, 12/02/26), an amount
// (85 000,00, 9107.14) or a percentage (12%); if so, where it ends.
std::optional<std::size_t> figureEnd(std::string_view text, std::size_t at) {
    const auto digitsFrom = [&](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && isDigit(text[end])) ++end;
        return end - from;
    };
    const auto isAt = [&](std::size_t place, std::string_view marks) {
        return place < text.size() && marks.find(text[place]) != std::string_view::npos;
    };
    const std::size_t first = digitsFrom(at);
    std::size_t end = at + first;
    bool isFigure = false;
    // A date: three groups of digits joined by the same . or /.
    const std::size_t month = isAt(end, "./") ? digitsFrom(end + 1) : 0;
    const std::size_t afterMonth = end + 1 + month;
    const std::size_t year = month >= 1 && month <= 2 && isAt(afterMonth, text.substr(end, 1))
                                 ? digitsFrom(afterMonth + 1)
                                 : 0;
    if (first <= 2 && (year == 2 || year == 4)) {
        end = afterMonth + 1 + year;
        isFigure = true;
    } else {
        // Digits grouped by spaces in threes, and a decimal part.
        while (first <= 3 && isAt(end, " ") && digitsFrom(end + 1) == 3) {
            end += 4;
            isFigure = true;
        }
        const std::size_t decimals = isAt(end, ".,") ? digitsFrom(end + 1) : 0;
        if (decimals >= 1 && decimals <= 2) {
            end += 1 + decimals;
            isFigure = true;
        }
    }
    // A percentage.
    std::size_t sign = end;
    while (isAt(sign, " ")) ++sign;
    if (isAt(sign, "%")) {
        end = sign + 1;
        isFigure = true;
    }
    if (!isFigure || (end < text.size() && isIdByte(text[end]) && text[end - 1] != '%')) {
        return std::nullopt;
    }
    return end;
}

// Whether the token (a longest run of ID bytes) from begin to end lies in no
// figure. The figures are found as far as the tokens asked about reach: most
// purposes name their invoice before any date or amount.
class Tokens {
  public:
    explicit Tokens(std::string_view purpose) : text(purpose) {}
    // No figure begins before figuresFrom: a token that ends before it, with
    // no figure found yet, counts at once.
    bool counts(std::size_t begin, std::size_t end, std::size_t figuresFrom) {
        return (end <= figuresFrom && figures.empty()) || liesInNoFigure(begin, end, figuresFrom);
    }

  private:
    // Out of line: the window executables would hold it once for each token
    // counted.
    [[gnu::noinline]] bool liesInNoFigure(std::size_t begin, std::size_t end,
                                          std::size_t figuresFrom) {
        findFiguresBefore(figuresFrom, end);
        for (const auto& [from, to] : figures) {
            if (begin < to && from < end) return false;
        }
        return true;
    }
    // Every figure that begins before limit. A figure begins at a digit that
    // no ID byte stands before, so the rest of a run of ID bytes is passed
    // over at once.
    void findFiguresBefore(std::size_t figuresFrom, std::size_t limit) {
        std::size_t i = std::max(scanned, std::min(figuresFrom, limit));
        const std::size_t last = std::min(limit, text.size());
        while (i < last) {
            if (kindOfByte(text[i]) != ByteKind::Id) {
                ++i;
                continue;
            }
            if (isDigit(text[i]) && (i == 0 || kindOfByte(text[i - 1]) != ByteKind::Id)) {
                if (const std::optional<std::size_t> end = figureEnd(text, i)) {
                    figures.emplace_back(i, *end);
                    i = *end + 1;
                    continue;
                }
            }
            while (++i < last && kindOfByte(text[i]) == ByteKind::Id) {
            }
        }
        scanned = i;
    }
    std::string_view text;
    std::vector<std::pair<std::size_t, std::size_t>> figures;
    std::size_t scanned = 0;  // the figures beginning before it are found
};

}  // namespace

PurposeReading readPurpose(std::string_view text) {
    PurposeReading reading;
    readPurpose(text, reading);
    return reading;
}

void readPurpose(std::string_view text, PurposeReading& reading) {
    Words words(text);
    Tokens tokens(text);
    reading.tokens.clear();
    reading.named = true;
    bool more = words.nextNaming();
    while (more) {
        if (!mayName(words.kind) || (words.kind == Kind::Marker && words.afterContract)) {
            more = words.nextNaming();
            continue;
        }
        // The words after it, while they are markers, list joiners or tokens
        // (the first, then one after each joiner). The word that ends them is
        // looked at again as any other.
        for (bool listed = true; (more = words.next(listed));) {
            listed |= words.afterListMark;
            if (words.kind == Kind::Joiner) {
                listed = true;
            } else if (words.kind != Kind::Marker) {
                if (!listed || words.tokenEnd == words.begin ||
                    !tokens.counts(words.begin, words.tokenEnd, words.figuresFrom)) {
                    break;
                }
                reading.tokens.emplace_back(text.substr(words.begin, words.tokenEnd - words.begin));
                listed = false;
                if (words.tokenEnd != words.end) {
                    more = words.nextNaming();
                    break;
                }
            }
        }
    }
    if (!reading.tokens.empty()) return;
    reading.named = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kindOfByte(text[i]) != ByteKind::Id) continue;
        std::size_t end = i;
        while (end < text.size() && kindOfByte(text[end]) == ByteKind::Id) ++end;
        if (tokens.counts(i, end, words.figuresFrom)) {
            reading.tokens.emplace_back(text.substr(i, end - i));
        }
        i = end;
    }
}
