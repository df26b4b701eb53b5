#pragma once
// The text encodings a spreadsheet saves in, and their conversion to UTF-8.
#include <optional>
#include <string>
#include <string_view>

enum class TextEncoding { Utf8, Utf16Le, Utf16Be, Windows1251, Koi8R, Cp866 };

// The bytes of a sheet as UTF-8 text.
struct DecodedText {
    TextEncoding encoding;  // the one given, else the one the bytes show
    // Without its byte-order mark: a view of the bytes when they are UTF-8
    // already, else of the conversion. Nothing when the bytes are ill-formed
    // in the encoding (nothing is ever replaced).
    std::optional<std::string_view> text;
    // UTF-8 with ill-formed bytes: the offset of the first of them in the
    // conversion, which then shows each ill-formed byte as U+FFFD, so that
    // a refusal can name its cell.
    std::optional<std::size_t> firstBadByte;
};

// The text in the given encoding or else the one the bytes show:
// - a byte-order mark fixes it (UTF-8 always; UTF-16 when the rest reads as
//   UTF-16 text, for "яю" may start a Windows-1251 file);
// - a NUL byte shows UTF-16 without a mark, the side of the NULs its order;
// - else UTF-8 when every byte above ASCII is part of a well-formed
//   sequence, and damaged UTF-8 when those sequences are at least twice as
//   many as the runs of stray bytes; a Cyrillic code page otherwise (see likelyCyrillicCodePage).
// converted receives any conversion.
DecodedText decodeSheetText(std::string_view bytes, std::optional<TextEncoding> encoding,
                            std::string& converted);

// decodeSheetText(...).text.
std::optional<std::string_view> decodeToUtf8(std::string_view bytes,
                                             std::optional<TextEncoding> encoding,
                                             std::string& converted);

// The name of an encoding as the user knows it ("UTF-16 LE", "KOI8-R").
std::u16string encodingName(TextEncoding encoding);
