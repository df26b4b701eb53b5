#pragma once
// One XML part of a workbook, parsed in place by RapidXml after a scan has
// bounded its nesting (the parser recurses) and its node count (each node
// takes memory of its own).
#include <memory>
#include <optional>
#include <rapidxml.hpp>
#include <string>
#include <string_view>

using XmlNode = rapidxml::xml_node<char>;
using XmlAttribute = rapidxml::xml_attribute<char>;

class XmlPart {
  public:
    // Throws WorkbookRefusal naming the part.
    XmlPart(std::string text, const std::string& name);
    // The document element.
    const XmlNode& root() const { return *root_; }

  private:
    std::string text_;
    std::unique_ptr<rapidxml::xml_document<char>> document_;
    const XmlNode* root_ = nullptr;
};

std::string_view nameOf(const XmlNode& node);
std::string_view valueOf(const XmlNode& node);
// The name without its namespace prefix.
std::string_view localNameOf(const XmlNode& node);

// False for a text of XML whitespace alone. The parser drops such character
// data (<t xml:space="preserve"> </t> reads as no text), so a cell whose text
// is written as escapes or an attribute holds nothing either, and a text cell
// reads the same however its writer spelled it.
bool holdsText(std::string_view text);

// True for an element of that local name.
bool isElement(const XmlNode& node, std::string_view localName);

// The first child element of that local name, or null.
const XmlNode* childNamed(const XmlNode& node, std::string_view localName);

// An attribute's name without its prefix; nothing for a namespace
// declaration, which names a prefix, not an attribute.
std::optional<std::string_view> localNameOf(const XmlAttribute& attribute);
std::string_view valueOf(const XmlAttribute& attribute);

// An attribute by its local name (workbooks in Office Open XML, whose
// writers choose their prefixes) or by its prefixed name (OpenDocument,
// whose attributes of one local name come from several namespaces).
std::optional<std::string_view> attributeByLocalName(const XmlNode& node,
                                                     std::string_view localName);
std::optional<std::string_view> attributeByName(const XmlNode& node, std::string_view name);

// The child elements, for range-for.
class XmlChildren {
  public:
    struct Iterator {
        const XmlNode* node;
        const XmlNode& operator*() const { return *node; }
        Iterator& operator++() {
            node = node->next_sibling();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return node != other.node; }
    };
    explicit XmlChildren(const XmlNode& parent) : first_(parent.first_node()) {}
    Iterator begin() const { return {first_}; }
    Iterator end() const { return {nullptr}; }

  private:
    const XmlNode* first_;
};
