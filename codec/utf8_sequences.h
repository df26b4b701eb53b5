#pragma once
// The byte sequences of well-formed UTF-8 after the Unicode standard's table,
// for the strict conversion and for the check of cells alike.
#include <cstddef>

#include "codec/text_encoding.h"

// The length of the sequence a lead byte starts (1 to 4), or 0 for a byte
// that starts none.
constexpr std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The allowed range of the second byte of a sequence led by lead.
// Narrowing this one byte excludes overlongs, surrogates and values > U+10FFFF.
constexpr bool secondByteFits(unsigned char lead, unsigned char second) {
    switch (lead) {
        case 0xE0:
            return second >= 0xA0 && second <= 0xBF;
        case 0xED:
            return second >= 0x80 && second <= 0x9F;
        case 0xF0:
            return second >= 0x90 && second <= 0xBF;
        case 0xF4:
            return second >= 0x80 && second <= 0x8F;
        default:
            return isUtf8Continuation(second);
    }
}

// The length of the well-formed sequence at p (1 to 4), or 0 where none
// starts or it runs past end.
constexpr std::size_t wellFormedLength(const unsigned char* p, const unsigned char* end) {
    const std::size_t length = utf8SequenceLength(*p);
    if (length == 0 || static_cast<std::size_t>(end - p) < length) return 0;
    if (length == 1) return 1;
    bool wellFormed = secondByteFits(*p, p[1]);
    if (length >= 3) wellFormed = wellFormed && isUtf8Continuation(p[2]);
    if (length == 4) wellFormed = wellFormed && isUtf8Continuation(p[3]);
    return wellFormed ? length : 0;
}
