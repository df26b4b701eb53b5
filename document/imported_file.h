#pragma once
// The bytes of a file to import, whose refusals name it.
#include <string>

// Any file but the tools' own TSV file, told what is wrong with it under its
// name. A sheet or a statement has the data files' 2 MiB; a workbook,
// recognised by its start, may be larger: it is read up to one byte past its
// reader's limit, so that the reader refuses a larger one in its own words.
std::string readImportedFile(const std::u16string& path);
