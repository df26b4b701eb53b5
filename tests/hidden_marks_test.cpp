#include "document/hidden_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The marks at the ends of their ranges, and the characters just beside them.
struct Character {
    const char* utf8;
    bool hidden;
};
constexpr Character characters[] = {
    {"\u202A", true},  {"\u202E", true},  {"\uFEFF", true},  {"\u2066", true},
    {"\u2069", true},  {"\u2029", false}, {"\u202F", false}, {"\u2065", false},
    {"\u206A", false}, {"\uFEFE", false}, {"\uFFBF", false},
};

// A mark is found at any place in text of any length, whatever stands
// around it: ASCII, characters sharing its lead byte or its second byte.
TEST(HiddenMarks, FoundAtEveryPlace) {
    for (const std::string filler : {"a", "\u20B8", "\u0440"}) {
        for (const Character& character : characters) {
            for (std::size_t before = 0; before < 12; ++before) {
                for (std::size_t after = 0; after < 12; ++after) {
                    std::string text;
                    for (std::size_t i = 0; i < before; ++i) text += filler;
                    text += character.utf8;
                    for (std::size_t i = 0; i < after; ++i) text += filler;
                    SCOPED_TRACE(text);
                    EXPECT_EQ(holdsHiddenMarks(text), character.hidden);
                }
            }
        }
    }
}

}  // namespace
