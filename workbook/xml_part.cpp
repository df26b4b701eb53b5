#include "workbook/xml_part.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "workbook/workbook_limits.h"
#include "workbook/workbook_refusal.h"

namespace {

// Names and values are read by their sizes, so they need no terminators.
constexpr int parseFlags =
    rapidxml::parse_validate_closing_tags | rapidxml::parse_no_string_terminators;

// Past the end of a markup item that starts at "at" and ends with "close".
std::size_t skipPast(std::string_view text, std::size_t at, std::string_view close) {
    const std::size_t end = text.find(close, at);
    return end == std::string_view::npos ? text.size() : end + close.size();
}

// Past what the parser skips the same way after a "<!" or "<?": comments,
// CDATA sections, declarations and processing instructions.
std::size_t skipMarkup(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) return skipPast(text, at + 4, "-->");
    if (rest.starts_with("<![CDATA[")) return skipPast(text, at + 9, "]]>");
    if (rest.starts_with("<?")) return skipPast(text, at + 2, "?>");
    return skipPast(text, at + 2, ">");
}

// The bytes a start tag's scan stops at: the end of the text (its
// terminator, since a part holds no NUL), the quotes, the tag's end and '='.
constexpr std::array<bool, 256> tagStops = [] {
    std::array<bool, 256> stops{};
    for (const char c : std::string_view("\0\"'>=", 5)) stops[static_cast<unsigned char>(c)] = true;
    return stops;
}();

// The first stop after at, looked for two bytes a step: tags are most of a
// sheet's bytes.
const char* nextStop(const char* at) {
    for (;; at += 2) {
        if (tagStops[static_cast<unsigned char>(at[1])]) return at + 1;
        if (tagStops[static_cast<unsigned char>(at[2])]) return at + 2;
    }
}

// A start tag from its '<' to past its '>' (over quoted values) or the end of
// the text: the element, the text after it and a node for each '=' in it
// (its attributes; one in a value only counts more).
const char* scanStartTag(const char* at, std::size_t& nodes, bool& selfClosing) {
    nodes += 2;
    char quote = 0;
    for (;;) {
        at = nextStop(at);
        const char c = *at;
        if (c == '\0') return at;
        if (c == '=') {
            ++nodes;
        } else if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '>') {
            selfClosing = at[-1] == '/';
            return at + 1;
        } else {
            quote = c;
        }
    }
}

// The deepest element nesting and the nodes within the limits. Anything it
// misjudges in a malformed part only makes it count deeper. Byte by byte over
// the tags, which are most of a sheet, so it costs a small part of the parse.
bool withinLimits(const std::string& text) {
    const char* const begin = text.c_str();
    const char* const end = begin + text.size();
    std::size_t depth = 0;
    std::size_t nodes = 0;
    for (const char* at = begin;;) {
        if (*at != '<') {
            at = static_cast<const char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at)));
            if (at == nullptr) return true;
        }
        if (at[1] == '/') {
            depth -= depth > 0;
            // The text after it.
            if (++nodes > WorkbookLimits::xmlNodes) return false;
            for (at += 2; *at != '>' && *at != '\0'; ++at) {
            }
            at += *at == '>';
        } else if (at[1] == '!' || at[1] == '?') {
            at = begin + skipMarkup(text, static_cast<std::size_t>(at - begin));
        } else {
            bool selfClosing = false;
            at = scanStartTag(at, nodes, selfClosing);
            if (!selfClosing && ++depth > WorkbookLimits::xmlDepth) return false;
            if (nodes > WorkbookLimits::xmlNodes) return false;
        }
    }
}

// Where a name's prefix ends. Names are short: a loop, not a search.
std::size_t colonIn(std::string_view name) {
    std::size_t at = 0;
    while (at < name.size() && name[at] != ':') ++at;
    return at;
}

}  // namespace

XmlPart::XmlPart(std::string text, const std::string& name)
    : text_(std::move(text)), document_(std::make_unique<rapidxml::xml_document<char>>()) {
    // The parser reads up to the first NUL, which no XML holds.
    if (text_.find('\0') != std::string::npos) {
        throw WorkbookRefusal{WorkbookProblem::MalformedXml, name};
    }
    if (!withinLimits(text_)) throw WorkbookRefusal{WorkbookProblem::XmlTooComplex, name};
    try {
        document_->parse<parseFlags>(text_.data());
    } catch (const rapidxml::parse_error&) {
        throw WorkbookRefusal{WorkbookProblem::MalformedXml, name};
    }
    root_ = document_->first_node();
    if (root_ == nullptr) throw WorkbookRefusal{WorkbookProblem::MalformedXml, name};
}

std::string_view nameOf(const XmlNode& node) { return {node.name(), node.name_size()}; }

std::string_view valueOf(const XmlNode& node) { return {node.value(), node.value_size()}; }

bool holdsText(std::string_view text) {
    // Padded texts are mostly spaces: they go 32 at a time, then a byte at a
    // time, not a search of the set per byte.
    constexpr std::string_view spaceBlock = "                                ";
    while (text.starts_with(spaceBlock)) text.remove_prefix(spaceBlock.size());
    return !std::ranges::all_of(
        text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

std::string_view localNameOf(const XmlNode& node) {
    const std::string_view name = nameOf(node);
    const std::size_t colon = colonIn(name);
    return colon == name.size() ? name : name.substr(colon + 1);
}

bool isElement(const XmlNode& node, std::string_view localName) {
    return node.type() == rapidxml::node_element && localNameOf(node) == localName;
}

const XmlNode* childNamed(const XmlNode& node, std::string_view localName) {
    for (const XmlNode& child : XmlChildren(node)) {
        if (isElement(child, localName)) return &child;
    }
    return nullptr;
}

std::optional<std::string_view> localNameOf(const XmlAttribute& attribute) {
    const std::string_view name(attribute.name(), attribute.name_size());
    const std::size_t colon = colonIn(name);
    if (colon == name.size()) return name;
    if (name.substr(0, colon) == "xmlns") return std::nullopt;
    return name.substr(colon + 1);
}

std::string_view valueOf(const XmlAttribute& attribute) {
    return {attribute.value(), attribute.value_size()};
}

std::optional<std::string_view> attributeByLocalName(const XmlNode& node,
                                                     std::string_view localName) {
    for (const XmlAttribute* attribute = node.first_attribute(); attribute;
         attribute = attribute->next_attribute()) {
        if (localNameOf(*attribute) == localName) return valueOf(*attribute);
    }
    return std::nullopt;
}

std::optional<std::string_view> attributeByName(const XmlNode& node, std::string_view name) {
    const auto* attribute = node.first_attribute(name.data(), name.size());
    if (attribute == nullptr) return std::nullopt;
    return valueOf(*attribute);
}
