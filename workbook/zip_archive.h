#pragma once
// The central directory of a ZIP archive, read and checked entry by entry:
// every offset and length inside the file, no encryption, no path that
// climbs out of the archive. The data of an entry are read by inflateEntry.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ZipEntry {
    std::string name;
    std::uint16_t method = 0;  // 0 stored, 8 deflated
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t size = 0;  // as declared: checked against what the data inflate to
    std::size_t dataOffset = 0;
};

// Entries point into the bytes, which must outlive the archive.
struct ZipArchive {
    std::string_view bytes;
    std::vector<ZipEntry> entries;
};

// True when the bytes start as a ZIP archive does.
bool looksLikeZip(std::string_view bytes);

// Throws WorkbookRefusal when the directory does not hold together.
ZipArchive readZipArchive(std::string_view bytes);

// The entry of that name, compared as ASCII without case as package part
// names are; null when there is none.
const ZipEntry* findEntry(const ZipArchive& archive, std::string_view name);
