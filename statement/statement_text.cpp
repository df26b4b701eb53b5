#include "statement/statement_text.h"

#include <array>
#include <optional>

#include "codec/spreadsheet_encoding.h"
#include "statement/letter_case.h"
#include "statement/statement_refusal.h"

namespace {

constexpr std::string_view signature = "1CClientBankExchange";
constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

// The value of the encoding key, found by decoding each line's key in each
// encoding the format names: the key is written in the very encoding it names.
std::optional<std::string> declaredEncoding(std::string_view bytes) {
    constexpr std::array candidates = {TextEncoding::Windows1251, TextEncoding::Cp866,
                                       TextEncoding::Utf8};
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view line = nextLine(bytes, at);
        if (line.find('=') == std::string_view::npos) continue;
        for (const TextEncoding candidate : candidates) {
            std::string converted;
            const std::optional<std::string_view> text = decodeToUtf8(line, candidate, converted);
            if (!text) continue;
            const std::size_t equals = text->find('=');
            if (lowerCase(trimSpaces(text->substr(0, equals))) == "кодировка") {
                return std::string(trimSpaces(text->substr(equals + 1)));
            }
        }
    }
    return std::nullopt;
}

std::optional<TextEncoding> encodingNamed(std::string_view name) {
    const std::string lower = lowerCase(name);
    if (lower == "windows" || lower == "windows-1251") return TextEncoding::Windows1251;
    if (lower == "dos") return TextEncoding::Cp866;
    if (lower == "utf-8" || lower == "utf8") return TextEncoding::Utf8;
    return std::nullopt;
}

// The first line the encoding cannot decode, from 1.
std::size_t firstIllFormedLine(std::string_view bytes, TextEncoding encoding) {
    std::string converted;
    std::size_t line = 1;
    for (std::size_t at = 0; at < bytes.size(); ++line) {
        if (!decodeToUtf8(nextLine(bytes, at), encoding, converted)) return line;
    }
    return line;
}

}  // namespace

bool isBankStatement(std::string_view bytes) {
    if (bytes.starts_with(utf8Mark)) bytes.remove_prefix(utf8Mark.size());
    std::size_t at = 0;
    return nextLine(bytes, at) == signature;
}

std::string_view statementText(std::string_view bytes, std::string& converted) {
    if (!isBankStatement(bytes)) throw StatementRefusal{StatementRule::NotAStatement, 1};
    if (bytes.starts_with(utf8Mark)) bytes.remove_prefix(utf8Mark.size());
    const std::optional<std::string> declared = declaredEncoding(bytes);
    const std::optional<TextEncoding> encoding = declared ? encodingNamed(*declared) : std::nullopt;
    if (!encoding) {
        throw StatementRefusal{StatementRule::UnknownEncoding, 0, {}, declared.value_or("")};
    }
    // UTF-8 is checked value by value as the reader takes them: most of a
    // statement is fields no payment is made of.
    if (*encoding == TextEncoding::Utf8) return bytes;
    const std::optional<std::string_view> text = decodeToUtf8(bytes, encoding, converted);
    if (!text) throw StatementRefusal{StatementRule::BadText, firstIllFormedLine(bytes, *encoding)};
    return *text;
}
