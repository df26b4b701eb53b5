#include "statement/purpose_reading.h"

#include <optional>

#include "statement/letter_case.h"

namespace {

constexpr bool isDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

constexpr bool isIdCharacter(char16_t unit) {
    return isDigit(unit) || (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') ||
           unit == u'-' || unit == u'_';
}

constexpr bool isWordCharacter(char16_t unit) {
    return isIdCharacter(unit) || (unit >= 0x0400 && unit <= 0x04FF);
}

constexpr bool isMarkerSign(char16_t unit) { return unit == u'№' || unit == u'#'; }

// A word (letters of any script, digits, - and _), or a № or # sign, with
// its place in the purpose.
struct Word {
    std::size_t begin;
    std::size_t end;
    std::u16string lower;
};

std::vector<Word> wordsOf(std::u16string_view text) {
    std::vector<Word> words;
    for (std::size_t i = 0; i < text.size();) {
        if (isMarkerSign(text[i])) {
            words.push_back({i, i + 1, std::u16string(1, text[i])});
            ++i;
        } else if (isWordCharacter(text[i])) {
            std::size_t end = i;
            while (end < text.size() && isWordCharacter(text[end])) ++end;
            words.push_back({i, end, lowerText(text.substr(i, end - i))});
            i = end;
        } else {
            ++i;
        }
    }
    return words;
}

bool startsWithAny(std::u16string_view word, std::initializer_list<std::u16string_view> stems) {
    for (const std::u16string_view stem : stems) {
        if (word.starts_with(stem)) return true;
    }
    return false;
}

bool isMarker(const Word& word) {
    return word.lower == u"№" || word.lower == u"#" || word.lower == u"n" || word.lower == u"no";
}

bool isInvoiceWord(const std::vector<Word>& words, std::size_t index, std::u16string_view text) {
    const Word& word = words[index];
    if (isMarker(word)) {
        return index == 0 || !startsWithAny(words[index - 1].lower,
                                            {u"договор", u"контракт", u"шарт", u"contract"});
    }
    if (word.lower == u"сч") return word.end < text.size() && text[word.end] == u'.';
    return word.lower == u"сч-ф" || word.lower == u"inv" ||
           startsWithAny(word.lower, {u"счет", u"счёт", u"шот", u"invoice"});
}

bool isListJoiner(const Word& word) {
    return word.lower == u"и" || word.lower == u"and" || word.lower == u"және";
}

// Whether only spaces, punctuation (and, for a list, , or ;) stand between.
bool onlyPunctuationBetween(std::u16string_view text, std::size_t from, std::size_t to,
                            bool& joined) {
    for (std::size_t i = from; i < to; ++i) {
        if (isWordCharacter(text[i])) return false;
        joined |= text[i] == u',' || text[i] == u';';
    }
    return true;
}

// The places of dates (12.02.2026, 12/02/26), amounts (85 000,00, 9107.14)
// and percentages (12%), whose digits are no invoice numbers.
std::vector<bool> figurePlaces(std::u16string_view text) {
    std::vector<bool> figure(text.size(), false);
    const auto digitsFrom = [&](std::size_t at) {
        std::size_t end = at;
        while (end < text.size() && isDigit(text[end])) ++end;
        return end - at;
    };
    const auto isAt = [&](std::size_t at, std::u16string_view marks) {
        return at < text.size() && marks.find(text[at]) != std::u16string_view::npos;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isDigit(text[i]) || (i > 0 && isIdCharacter(text[i - 1]))) continue;
        const std::size_t first = digitsFrom(i);
        std::size_t end = i + first;
        bool isFigure = false;
        // A date: three groups of digits joined by the same . or /.
        const std::size_t month = isAt(end, u"./") ? digitsFrom(end + 1) : 0;
        const std::size_t afterMonth = end + 1 + month;
        const std::size_t year =
            month >= 1 && month <= 2 && isAt(afterMonth, std::u16string_view(&text[end], 1))
                ? digitsFrom(afterMonth + 1)
                : 0;
        if (first <= 2 && (year == 2 || year == 4)) {
            end = afterMonth + 1 + year;
            isFigure = true;
        } else {
            // Digits grouped by spaces in threes, and a decimal part.
            while (first <= 3 && isAt(end, u" ") && digitsFrom(end + 1) == 3) {
                end += 4;
                isFigure = true;
            }
            const std::size_t decimals = isAt(end, u".,") ? digitsFrom(end + 1) : 0;
            if (decimals >= 1 && decimals <= 2) {
                end += 1 + decimals;
                isFigure = true;
            }
        }
        // A percentage.
        std::size_t sign = end;
        while (isAt(sign, u" ")) ++sign;
        if (isAt(sign, u"%")) {
            end = sign + 1;
            isFigure = true;
        }
        if (isFigure && !(end < text.size() && isIdCharacter(text[end]) && text[end - 1] != u'%')) {
            for (std::size_t k = i; k < end; ++k) figure[k] = true;
        }
        i = end;
    }
    return figure;
}

struct Token {
    std::size_t begin;
    std::size_t end;
};

std::vector<Token> tokensOf(std::u16string_view text) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < text.size();) {
        if (!isIdCharacter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isIdCharacter(text[end])) ++end;
        tokens.push_back({i, end});
        i = end;
    }
    return tokens;
}

}  // namespace

PurposeReading readPurpose(std::u16string_view text) {
    const std::vector<Word> words = wordsOf(text);
    const std::vector<Token> tokens = tokensOf(text);
    const std::vector<bool> figure = figurePlaces(text);
    const auto tokenAt = [&](std::size_t begin) -> std::optional<Token> {
        for (const Token& token : tokens) {
            if (token.begin == begin) return token;
        }
        return std::nullopt;
    };
    const auto counts = [&](const Token& token) {
        for (std::size_t k = token.begin; k < token.end; ++k) {
            if (figure[k]) return false;
        }
        return true;
    };
    const auto textOf = [&](const Token& token) {
        return std::string(text.begin() + static_cast<std::ptrdiff_t>(token.begin),
                           text.begin() + static_cast<std::ptrdiff_t>(token.end));
    };
    PurposeReading reading{{}, true};
    for (std::size_t index = 0; index < words.size(); ++index) {
        if (!isInvoiceWord(words, index, text)) continue;
        std::size_t after = words[index].end;
        bool listed = true;  // the first token needs no joiner
        for (std::size_t next = index + 1; next < words.size(); ++next) {
            const Word& word = words[next];
            bool joined = false;
            if (!onlyPunctuationBetween(text, after, word.begin, joined)) break;
            listed |= joined;
            after = word.end;
            if (isMarker(word)) continue;
            if (isListJoiner(word)) {
                listed = true;
                continue;
            }
            const std::optional<Token> token = tokenAt(word.begin);
            if (!listed || !token || !counts(*token)) break;
            reading.tokens.push_back(textOf(*token));
            listed = false;
            index = next;
            if (token->end != word.end) break;
        }
    }
    if (!reading.tokens.empty()) return reading;
    reading.named = false;
    for (const Token& token : tokens) {
        if (counts(token)) reading.tokens.push_back(textOf(token));
    }
    return reading;
}
