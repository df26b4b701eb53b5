#include "codec/cyrillic_code_page.h"

#include <array>

#include "codec/cp866.h"
#include "codec/koi8_r.h"
#include "codec/windows_1251.h"

namespace {

enum class LetterCase { None, Lower, Upper };

// Russian and Kazakh letters; the other characters of the code pages are
// rare in a table of goods, payments or tasks.
LetterCase caseOf(char16_t c) {
    if (c >= 0x0410 && c <= 0x042F) return LetterCase::Upper;
    if (c >= 0x0430 && c <= 0x044F) return LetterCase::Lower;
    switch (c) {
        case 0x0401:  // Ё
        case 0x0406:  // І
        case 0x0492:  // Ғ
        case 0x049A:  // Қ
        case 0x04A2:  // Ң
        case 0x04AE:  // Ү
        case 0x04B0:  // Ұ
        case 0x04BA:  // Һ
        case 0x04D8:  // Ә
        case 0x04E8:  // Ө
            return LetterCase::Upper;
        case 0x0451:
        case 0x0456:
        case 0x0493:
        case 0x049B:
        case 0x04A3:
        case 0x04AF:
        case 0x04B1:
        case 0x04BB:
        case 0x04D9:
        case 0x04E9:
            return LetterCase::Lower;
        default:
            return LetterCase::None;
    }
}

// Punctuation of real Cyrillic text beyond ASCII: no-break space, « », №,
// dashes and quotes; other characters beyond ASCII count against a page.
bool isCommonSign(char16_t c) {
    switch (c) {
        case 0x00A0:
        case 0x00AB:
        case 0x00BB:
        case 0x2116:
        case 0x2013:
        case 0x2014:
        case 0x201C:
        case 0x201D:
        case 0x201E:
        case 0x2026:
            return true;
        default:
            return false;
    }
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// How well the bytes read as words in the page: the letters in words of one
// case or with a first capital, less the other letters and the odd signs.
// Letters that touch a digit count for nothing: the no-break space that
// groups "1 234" in Windows-1251 is a letter in CP866.
long scoreOf(std::string_view bytes, const std::array<char16_t, 128>& upperHalf) {
    long score = 0;
    std::size_t length = 0, upper = 0;
    bool upperAfterFirst = false, afterDigit = false;
    const auto endWord = [&](bool beforeDigit) {
        const bool plausible = upper == length || !upperAfterFirst;
        const long letters = static_cast<long>(length);
        if (!afterDigit && !beforeDigit) score += plausible ? letters : -letters;
        length = upper = 0;
        upperAfterFirst = false;
    };
    char16_t previous = 0;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        const char16_t c = value < 0x80 ? value : upperHalf[value - 0x80];
        const LetterCase letter = caseOf(c);
        if (letter == LetterCase::None) {
            if (length > 0) endWord(isDigit(c));
            if (value >= 0x80 && !isCommonSign(c)) --score;
            previous = c;
            continue;
        }
        if (length == 0) afterDigit = isDigit(previous);
        previous = c;
        if (letter == LetterCase::Upper) {
            if (length > 0) upperAfterFirst = true;
            ++upper;
        }
        ++length;
    }
    if (length > 0) endWord(false);
    return score;
}

}  // namespace

TextEncoding likelyCyrillicCodePage(std::string_view bytes) {
    TextEncoding best = TextEncoding::Windows1251;
    long bestScore = scoreOf(bytes, windows1251UpperHalf);
    for (const auto& [encoding, upperHalf] : {std::pair{TextEncoding::Koi8R, &koi8rUpperHalf},
                                              std::pair{TextEncoding::Cp866, &cp866UpperHalf}}) {
        // Clearly better: a few letters of one stray byte do not decide.
        const long score = scoreOf(bytes, *upperHalf);
        if (score > bestScore + 2) {
            best = encoding;
            bestScore = score;
        }
    }
    return best;
}
