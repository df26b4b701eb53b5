#include "workbook/xml_part.h"

#include <algorithm>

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

// Past the '>' of a start tag, over quoted attribute values; sets selfClosing.
std::size_t skipTag(std::string_view text, std::size_t at, bool& selfClosing) {
    char quote = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            selfClosing = text[at - 1] == '/';
            return at + 1;
        }
    }
    return at;
}

// The deepest element nesting, skipping what the parser skips the same way:
// comments, CDATA sections, declarations and processing instructions.
// Anything it misjudges in a malformed part only makes it count deeper.
bool withinLimits(std::string_view text) {
    std::size_t depth = 0;
    std::size_t nodes = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = skipPast(text, at + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = skipPast(text, at + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            at = skipPast(text, at + 2, "?>");
        } else if (rest.starts_with("<!")) {
            at = skipPast(text, at + 2, ">");
        } else if (rest.starts_with("</")) {
            depth -= depth > 0;
            // The text after it.
            if (++nodes > WorkbookLimits::xmlNodes) return false;
            at = skipPast(text, at + 2, ">");
        } else {
            bool selfClosing = false;
            const std::size_t end = skipTag(text, at + 1, selfClosing);
            // The element, the text after it and each attribute.
            nodes += 2 + static_cast<std::size_t>(
                             std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                                        text.begin() + static_cast<std::ptrdiff_t>(end), '='));
            if (!selfClosing && ++depth > WorkbookLimits::xmlDepth) return false;
            if (nodes > WorkbookLimits::xmlNodes) return false;
            at = end;
        }
    }
    return true;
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
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

const XmlNode* childNamed(const XmlNode& node, std::string_view localName) {
    for (const XmlNode& child : XmlChildren(node)) {
        if (child.type() == rapidxml::node_element && localNameOf(child) == localName) {
            return &child;
        }
    }
    return nullptr;
}

std::optional<std::string_view> attributeByLocalName(const XmlNode& node,
                                                     std::string_view localName) {
    for (const auto* attribute = node.first_attribute(); attribute;
         attribute = attribute->next_attribute()) {
        std::string_view name(attribute->name(), attribute->name_size());
        const std::size_t colon = name.find(':');
        if (colon != std::string_view::npos) {
            // A namespace declaration names a prefix, not an attribute.
            if (name.substr(0, colon) == "xmlns") continue;
            name.remove_prefix(colon + 1);
        }
        if (name == localName) return std::string_view(attribute->value(), attribute->value_size());
    }
    return std::nullopt;
}

std::optional<std::string_view> attributeByName(const XmlNode& node, std::string_view name) {
    const auto* attribute = node.first_attribute(name.data(), name.size());
    if (attribute == nullptr) return std::nullopt;
    return std::string_view(attribute->value(), attribute->value_size());
}
