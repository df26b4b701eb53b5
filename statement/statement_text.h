#pragma once
// The lines of a statement file as text: the file is recognised by its
// first line, and its own encoding key says how the rest is written.
#include <string>
#include <string_view>
#include <vector>

// Whether the bytes begin with the format's signature line, so a file
// dropped or opened is read as a statement whatever its name.
bool isBankStatement(std::string_view bytes);

// Every line without its line end; the first is the signature. Throws a
// StatementRefusal for a file without the signature, an encoding that is not
// given or not known, or text ill-formed in it.
std::vector<std::u16string> statementLines(std::string_view bytes);

// The text without the spaces and tabs around it.
std::u16string_view trimSpaces(std::u16string_view text);
