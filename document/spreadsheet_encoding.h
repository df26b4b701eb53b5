#pragma once
// The text encodings a spreadsheet saves in, and their conversion to UTF-8.
#include <optional>
#include <string>
#include <string_view>

enum class TextEncoding { Utf8, Utf16Le, Utf16Be, Windows1251, Koi8R, Cp866 };

// The text as UTF-8 without its byte-order mark, in the given encoding or
// else the one the bytes show: a UTF-8 or UTF-16 byte-order mark, else UTF-8
// when the bytes are well-formed UTF-8, else Windows-1251. A view of the
// bytes when they are UTF-8 already, else of converted, which receives the
// conversion. Nothing when the bytes are ill-formed in that encoding
// (nothing is ever replaced).
std::optional<std::string_view> decodeToUtf8(std::string_view bytes,
                                             std::optional<TextEncoding> encoding,
                                             std::string& converted);
