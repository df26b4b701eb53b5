#pragma once
// The text of a statement file: the file is recognised by its first line,
// and its own encoding key says how the rest is written.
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

// The next line of text from position at (moved past it), without its line
// end and the spaces and tabs around it.
std::string_view nextLine(std::string_view text, std::size_t& at);

// The text without the spaces and tabs around it.
std::string_view trimSpaces(std::string_view text);
