#include "statement/statement_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "document/spreadsheet_encoding.h"
#include "document/text_encoding.h"
#include "statement/letter_case.h"
#include "statement/statement_refusal.h"

namespace {

constexpr std::string_view signature = "1CClientBankExchange";
constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

constexpr bool isSpace(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\r'; }

std::string_view withoutLineEnd(std::string_view line) {
    while (!line.empty() && isSpace(static_cast<unsigned char>(line.back()))) {
        line.remove_suffix(1);
    }
    return line;
}

template <typename Text>
std::vector<Text> splitLines(Text text) {
    std::vector<Text> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // after the last line feed
    return lines;
}

// The value of the encoding key, found by decoding each line's key in each
// encoding the format names: the key is written in the very encoding it names.
std::optional<std::u16string> declaredEncoding(const std::vector<std::string_view>& lines) {
    constexpr std::array candidates = {TextEncoding::Windows1251, TextEncoding::Cp866,
                                       TextEncoding::Utf8};
    for (const std::string_view line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        for (const TextEncoding candidate : candidates) {
            std::string converted;
            const std::optional<std::string_view> key =
                decodeToUtf8(line.substr(0, equals), candidate, converted);
            if (!key || lowerText(trimSpaces(utf8ToUtf16(*key))) != u"кодировка") continue;
            std::u16string value;
            for (const char byte : line.substr(equals + 1)) {
                value.push_back(static_cast<unsigned char>(byte));
            }
            return std::u16string(trimSpaces(value));
        }
    }
    return std::nullopt;
}

std::optional<TextEncoding> encodingNamed(std::u16string_view value) {
    const std::u16string name = lowerText(value);
    if (name == u"windows" || name == u"windows-1251") return TextEncoding::Windows1251;
    if (name == u"dos") return TextEncoding::Cp866;
    if (name == u"utf-8" || name == u"utf8") return TextEncoding::Utf8;
    return std::nullopt;
}

// The first line the encoding cannot decode, from 1.
std::size_t firstIllFormedLine(const std::vector<std::string_view>& lines, TextEncoding encoding) {
    std::string converted;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!decodeToUtf8(lines[index], encoding, converted)) return index + 1;
    }
    return lines.size();
}

}  // namespace

std::u16string_view trimSpaces(std::u16string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool isBankStatement(std::string_view bytes) {
    if (bytes.starts_with(utf8Mark)) bytes.remove_prefix(utf8Mark.size());
    return withoutLineEnd(bytes.substr(0, bytes.find('\n'))) == signature;
}

std::vector<std::u16string> statementLines(std::string_view bytes) {
    if (!isBankStatement(bytes)) throw StatementRefusal{StatementRule::NotAStatement, 1};
    if (bytes.starts_with(utf8Mark)) bytes.remove_prefix(utf8Mark.size());
    const std::vector<std::string_view> raw = splitLines(bytes);
    const std::optional<std::u16string> declared = declaredEncoding(raw);
    const std::optional<TextEncoding> encoding = declared ? encodingNamed(*declared) : std::nullopt;
    if (!encoding) {
        throw StatementRefusal{StatementRule::UnknownEncoding, 0, {}, declared.value_or(u"")};
    }
    std::string converted;
    const std::optional<std::string_view> text = decodeToUtf8(bytes, encoding, converted);
    if (!text) throw StatementRefusal{StatementRule::BadText, firstIllFormedLine(raw, *encoding)};
    const std::u16string whole = utf8ToUtf16(*text);
    std::vector<std::u16string> lines;
    lines.reserve(raw.size());
    for (const std::u16string_view line : splitLines(std::u16string_view(whole))) {
        lines.emplace_back(trimSpaces(line));
    }
    return lines;
}
