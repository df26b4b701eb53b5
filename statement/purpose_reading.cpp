#include "statement/purpose_reading.h"

#include <algorithm>
#include <array>
#include <optional>

#include "statement/letter_case.h"

namespace {

constexpr bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

constexpr bool isIdByte(char byte) {
    return isDigit(byte) || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           byte == '-' || byte == '_';
}

constexpr std::string_view numberSign = "\xE2\x84\x96";  // №

// A word (letters of Latin and Cyrillic, digits, - and _), or a № or # sign,
// with its place in the purpose.
struct Word {
    std::size_t begin;
    std::size_t end;
    bool sign;
};

// The word that starts at or after at, or nothing.
std::optional<Word> wordFrom(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        if (text[at] == '#') return Word{at, at + 1, true};
        if (text[at] == numberSign[0] && text.substr(at, numberSign.size()) == numberSign) {
            return Word{at, at + numberSign.size(), true};
        }
        if (isIdByte(text[at]) || isCyrillicAt(text, at)) break;
        ++at;
    }
    if (at >= text.size()) return std::nullopt;
    std::size_t end = at;
    while (end < text.size()) {
        if (isIdByte(text[end])) {
            ++end;
        } else if (isCyrillicAt(text, end)) {
            end += 2;
        } else {
            break;
        }
    }
    return Word{at, end, false};
}

// The beginning of the words looked for, in lower case, with its first
// letter, which most words are told from at once.
struct Stem {
    std::string_view lower;
    char16_t first = lowerLetterAt(lower);
};

// A word as written, compared in lower case with the words looked for. Its
// first letter in lower case tells most words apart before they are compared.
struct Written {
    std::string_view text;
    char16_t first = lowerLetterAt(text);

    bool is(std::string_view lower) const {
        return text.size() == lower.size() && first == lowerLetterAt(lower) &&
               equalsLower(text, lower);
    }
    bool startsWith(const Stem& stem) const {
        return text.size() >= stem.lower.size() && first == stem.first &&
               equalsLower(text.substr(0, stem.lower.size()), stem.lower);
    }
};

constexpr Stem contractStems[] = {{"договор"}, {"контракт"}, {"шарт"}, {"contract"}};
constexpr Stem invoiceStems[] = {{"счет"}, {"счёт"}, {"шот"}, {"invoice"}};

struct Words {
    std::string_view text;
    Written of(const Word& word) const { return {text.substr(word.begin, word.end - word.begin)}; }
    bool isMarker(const Word& word) const {
        if (word.sign) return true;
        const Written written = of(word);
        return written.is("n") || written.is("no");
    }
    bool isContractWord(const Word& word) const {
        const Written written = of(word);
        for (const Stem& stem : contractStems) {
            if (written.startsWith(stem)) return true;
        }
        return false;
    }
    // previous: the word before, if any.
    bool isInvoiceWord(const Word& word, const std::optional<Word>& previous) const {
        if (isMarker(word)) return !previous || !isContractWord(*previous);
        const Written written = of(word);
        if (written.is("сч")) return word.end < text.size() && text[word.end] == '.';
        if (written.is("сч-ф") || written.is("inv")) return true;
        for (const Stem& stem : invoiceStems) {
            if (written.startsWith(stem)) return true;
        }
        return false;
    }
    bool isListJoiner(const Word& word) const {
        const Written written = of(word);
        return written.is("и") || written.is("and") || written.is("және");
    }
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

// The token (a longest run of ID bytes) that starts at begin, unless it lies
// in a figure. The figures are found as far as the tokens asked about reach:
// most purposes name their invoice before any date or amount.
class Tokens {
  public:
    explicit Tokens(std::string_view purpose) : text(purpose) {}
    std::size_t endOf(std::size_t begin) const {
        std::size_t end = begin;
        while (end < text.size() && isIdByte(text[end])) ++end;
        return end;
    }
    bool counts(std::size_t begin, std::size_t end) {
        findFiguresBefore(end);
        for (const auto& [from, to] : figures) {
            if (begin < to && from < end) return false;
        }
        return true;
    }

  private:
    // Every figure that begins before limit. Out of line: the window
    // executables would hold it once for each token counted.
    [[gnu::noinline]] void findFiguresBefore(std::size_t limit) {
        std::size_t i = scanned;
        for (const std::size_t last = std::min(limit, text.size()); i < last; ++i) {
            if (!isDigit(text[i]) || (i > 0 && isIdByte(text[i - 1]))) continue;
            if (const std::optional<std::size_t> end = figureEnd(text, i)) {
                figures.emplace_back(i, *end);
                i = *end;
            }
        }
        scanned = i;
    }
    std::string_view text;
    std::vector<std::pair<std::size_t, std::size_t>> figures;
    std::size_t scanned = 0;  // the figures beginning before it are found
};

// Whether a , or ; between two words joins a list.
bool joinsList(std::string_view text, std::size_t from, std::size_t to) {
    return text.substr(from, to - from).find_first_of(",;") != std::string_view::npos;
}

}  // namespace

PurposeReading readPurpose(std::string_view text) {
    const Words words{text};
    Tokens tokens(text);
    PurposeReading reading{{}, true};
    std::optional<Word> previous;
    for (std::optional<Word> word = wordFrom(text, 0); word;
         previous = word, word = wordFrom(text, word->end)) {
        if (!words.isInvoiceWord(*word, previous)) continue;
        // The words after it, while they are markers, list joiners or
        // tokens (the first, then one after each joiner).
        bool listed = true;
        for (std::optional<Word> next = wordFrom(text, word->end); next;
             next = wordFrom(text, word->end)) {
            listed |= joinsList(text, word->end, next->begin);
            bool whole = true;
            if (words.isListJoiner(*next)) {
                listed = true;
            } else if (!words.isMarker(*next)) {
                const std::size_t end = isIdByte(text[next->begin]) ? tokens.endOf(next->begin) : 0;
                if (!listed || end == 0 || !tokens.counts(next->begin, end)) break;
                reading.tokens.emplace_back(text.substr(next->begin, end - next->begin));
                listed = false;
                whole = end == next->end;
            }
            previous = word;
            word = next;
            if (!whole) break;
        }
    }
    if (!reading.tokens.empty()) return reading;
    reading.named = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isIdByte(text[i])) continue;
        const std::size_t end = tokens.endOf(i);
        if (tokens.counts(i, end)) reading.tokens.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return reading;
}
