#pragma once
// The text of a statement file: the file is recognised by its first line,
// and its own encoding key says how the rest is written.
#include <cstring>
#include <string>
#include <string_view>

// Whether the bytes begin with the format's signature line, so a file
// dropped or opened is read as a statement whatever its name.
bool isBankStatement(std::string_view bytes);

// The whole text as UTF-8, without a byte-order mark: a view of the bytes
// when the statement says they are UTF-8 (whose values the reader checks as
// it takes them), else of converted, which receives the conversion. Throws a
// StatementRefusal for a file without the signature, an encoding that is not
// given or not known, or text ill-formed in its code page.
std::string_view statementText(std::string_view bytes, std::string& converted);

// Most bytes are above the space, so that is asked first.
constexpr bool isLineSpace(char byte) {
    return static_cast<unsigned char>(byte) <= ' ' && (byte == ' ' || byte == '\t' || byte == '\r');
}

inline std::string_view withoutLeadingSpaces(std::string_view text) {
    while (!text.empty() && isLineSpace(text.front())) text.remove_prefix(1);
    return text;
}

inline std::string_view withoutTrailingSpaces(std::string_view text) {
    while (!text.empty() && isLineSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The text without the spaces and tabs around it.
inline std::string_view trimSpaces(std::string_view text) {
    return withoutTrailingSpaces(withoutLeadingSpaces(text));
}

// The next line of text from position at (moved past it), without its line
// feed. Inline, as a statement is read a line at a time.
inline std::string_view rawLine(std::string_view text, std::size_t& at) {
    const void* found = std::memchr(text.data() + at, '\n', text.size() - at);
    const std::size_t end =
        found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                         : text.size();
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    return line;
}

// The next line without the spaces and tabs around it.
inline std::string_view nextLine(std::string_view text, std::size_t& at) {
    return trimSpaces(rawLine(text, at));
}
