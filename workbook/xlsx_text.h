#pragma once
// Text as Office Open XML stores it: a string item's plain text or rich-text
// runs (phonetic runs are not part of it), and characters XML cannot carry
// written as _xHHHH_.
#include <string>
#include <string_view>

#include "workbook/xml_part.h"

// The text of an <si> or <is> element.
std::string stringItemText(const XmlNode& item);
// The same appended as stored, before decodeEscapes.
void appendItemText(std::string& text, const XmlNode& item);

// _xHHHH_ turned into the character; _x005F_ is the underscore that keeps a
// literal "_xHHHH_" from being read as one.
std::string decodeEscapes(std::string text);

// Appends the character data of an element, CDATA included.
void appendElementText(std::string& text, const XmlNode& element);
