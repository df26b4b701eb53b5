#pragma once
// Which single-byte code page a Russian or Kazakh text file was written in.
#include <string_view>

#include "codec/spreadsheet_encoding.h"

// Windows-1251, unless the bytes read clearly better as Cyrillic words in
// KOI8-R or CP866. Read in Windows-1251, KOI8-R text shows its letters with
// the case swapped ("рУЧКИ") and CP866 text turns into punctuation and
// rare letters; words of a real text keep one case or start with a capital.
TextEncoding likelyCyrillicCodePage(std::string_view bytes);
