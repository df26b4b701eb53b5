#pragma once
// The data of one archive entry, inflated with zlib and counted while they
// come: a part may not pass its own limit nor the parts read together the
// book's, whatever sizes the archive declares; the result must then match
// the declared size and CRC-32.
#include <cstddef>
#include <string>

#include "workbook/workbook_limits.h"
#include "workbook/zip_archive.h"

// What the parts of one book may still inflate to.
struct InflateBudget {
    std::size_t remaining = WorkbookLimits::bookBytes;
};

// Throws WorkbookRefusal naming the entry.
std::string inflateEntry(const ZipArchive& archive, const ZipEntry& entry, InflateBudget& budget);
