#pragma once
// Statement files for the tests, written in UTF-8 and turned into the bytes
// of the code page a bank would save them in, and the refusal a call throws.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "codec/cp866.h"
#include "codec/text_encoding.h"
#include "codec/windows_1251.h"
#include "statement/statement_refusal.h"

inline std::string inCodePage(std::string_view utf8, const std::array<char16_t, 128>& upperHalf) {
    std::string bytes;
    for (const char16_t unit : utf8ToUtf16(utf8)) {
        if (unit < 0x80) {
            bytes.push_back(static_cast<char>(unit));
            continue;
        }
        for (std::size_t i = 0; i < upperHalf.size(); ++i) {
            if (upperHalf[i] == unit) bytes.push_back(static_cast<char>(0x80 + i));
        }
    }
    return bytes;
}

inline std::string inWindows1251(std::string_view utf8) {
    return inCodePage(utf8, windows1251UpperHalf);
}
inline std::string inCp866(std::string_view utf8) { return inCodePage(utf8, cp866UpperHalf); }

inline StatementRefusal refusalOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const StatementRefusal& refusal) {
        return refusal;
    }
    ADD_FAILURE() << "no refusal";
    return {StatementRule::NotAStatement};
}
