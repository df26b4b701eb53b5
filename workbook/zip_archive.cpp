/*
 * Reads the directory of a ZIP archive held in memory and checks every entry before handing out
 * the list; nothing is decompressed here. readZipArchive finds the end record at the back, takes
 * the central directory's place and entry count from it, walks the records and follows each one to
 * its local header to learn where the data start. A broken rule throws WorkbookRefusal through
 * require, so the caller gets the whole list or none. findEntry then looks names up in that list.
 */
#include "workbook/zip_archive.h"

#include <algorithm>

#include "workbook/workbook_limits.h"
#include "workbook/workbook_refusal.h"

namespace {

constexpr std::uint32_t localHeaderSignature = 0x04034b50;
constexpr std::uint32_t centralHeaderSignature = 0x02014b50;
constexpr std::uint32_t endSignature = 0x06054b50;
// Sizes of the fixed parts only. Names, extra fields and comments follow them, with their lengths
// stored inside the fixed part.
constexpr std::size_t localHeaderSize = 30;
constexpr std::size_t centralHeaderSize = 46;
constexpr std::size_t endRecordSize = 22;
constexpr std::size_t longestComment = 0xFFFF;
constexpr std::uint16_t encryptedFlag = 0x0001;

// Being noreturn lets findEndRecord end in a call to it without returning a value.
[[noreturn]] void refuse(WorkbookProblem problem, std::string part = {}) {
    throw WorkbookRefusal{problem, std::move(part)};
}

// Little-endian fields at an offset already checked to lie inside the bytes.
std::uint32_t field(std::string_view bytes, std::size_t at, int width) {
    // Goes from the highest byte down, so the bytes 50 4B 03 04 give 0x04034b50. A width above 4
    // would not fit the result.
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

void require(bool condition, WorkbookProblem problem = WorkbookProblem::DamagedArchive,
             std::string part = {}) {
    if (!condition) refuse(problem, std::move(part));
}

std::size_t findEndRecord(std::string_view bytes) {
    require(bytes.size() >= endRecordSize);
    // The record can be followed by a comment of up to 65,535 bytes, so the search goes no further
    // back than that. In a file of 100,000 bytes it covers offsets 99,978 down to 34,443.
    const std::size_t lowest = bytes.size() > endRecordSize + longestComment
                                   ? bytes.size() - endRecordSize - longestComment
                                   : 0;
    // The + 1 makes up for at-- stepping down before the body runs; the first offset tried is the
    // last one where a whole record fits.
    for (std::size_t at = bytes.size() - endRecordSize + 1; at-- > lowest;) {
        // The signature may also turn up by chance in other bytes, so the comment length at offset
        // 20 must fit in the file as well.
        if (field(bytes, at, 4) == endSignature &&
            at + endRecordSize + field(bytes, at + 20, 2) <= bytes.size()) {
            return at;
        }
    }
    refuse(WorkbookProblem::DamagedArchive);
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// A path that would leave the folder it is unpacked into.
bool isUnsafePath(std::string_view name) {
    if (name.empty() || isSeparator(name[0])) return true;
    // A drive letter, as in "C:book.xml", leaves the folder even without a separator.
    if (name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
        return true;
    }
    // Checks whole path parts: "a/../b" is caught at its second part, while "a..b" passes.
    for (std::size_t start = 0; start <= name.size();) {
        const auto end = std::find_if(name.begin() + static_cast<std::ptrdiff_t>(start), name.end(),
                                      isSeparator);
        const std::size_t stop = static_cast<std::size_t>(end - name.begin());
        if (name.substr(start, stop - start) == "..") return true;
        start = stop + 1;
    }
    return name.find('\0') != std::string_view::npos;
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Ignores case for ASCII letters only. It must fold as requireDistinctNames does, or findEntry
// could match two entries.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// Where the entry's data start, behind its local header.
std::size_t dataOffsetOf(std::string_view bytes, std::size_t localHeader, const ZipEntry& entry) {
    // The offset is compared first so that the subtraction cannot wrap.
    require(localHeader <= bytes.size() && bytes.size() - localHeader >= localHeaderSize,
            WorkbookProblem::DamagedArchive, entry.name);
    require(field(bytes, localHeader, 4) == localHeaderSignature, WorkbookProblem::DamagedArchive,
            entry.name);
    // The name and extra field lengths come from the local header, since its extra field may
    // differ in length from the central one.
    const std::size_t data = localHeader + localHeaderSize + field(bytes, localHeader + 26, 2) +
                             field(bytes, localHeader + 28, 2);
    require(data <= bytes.size() && bytes.size() - data >= entry.compressedSize,
            WorkbookProblem::TruncatedEntry, entry.name);
    return data;
}

// Two entries of one name would let the archive say two things at once.
void requireDistinctNames(const std::vector<ZipEntry>& entries) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const ZipEntry& entry : entries) {
        std::string name = entry.name;
        std::transform(name.begin(), name.end(), name.begin(), lowerAscii);
        names.push_back(std::move(name));
    }
    // Sorting puts equal names side by side, so one pass over neighbours finds a repeat.
    std::sort(names.begin(), names.end());
    const auto twice = std::adjacent_find(names.begin(), names.end());
    // The arguments are evaluated even when the check holds, so the end iterator must not be
    // dereferenced.
    require(twice == names.end(), WorkbookProblem::DamagedArchive,
            twice == names.end() ? std::string() : *twice);
}

}  // namespace

bool looksLikeZip(std::string_view bytes) {
    // An archive without entries begins directly with its end record, hence the second signature.
    return bytes.size() >= 4 &&
           (field(bytes, 0, 4) == localHeaderSignature || field(bytes, 0, 4) == endSignature);
}

ZipArchive readZipArchive(std::string_view bytes) {
    require(bytes.size() <= WorkbookLimits::fileBytes, WorkbookProblem::FileTooLarge);
    const std::size_t end = findEndRecord(bytes);
    const std::size_t count = field(bytes, end + 10, 2);
    // Both disk numbers must be zero and the two entry counts equal, so an archive split over
    // several disks is refused.
    require(field(bytes, end + 4, 2) == 0 && field(bytes, end + 6, 2) == 0 &&
            field(bytes, end + 8, 2) == count);
    require(count <= WorkbookLimits::entries, WorkbookProblem::TooManyEntries);
    std::size_t at = field(bytes, end + 16, 4);
    const std::size_t directoryEnd = at + field(bytes, end + 12, 4);
    require(directoryEnd <= end);

    ZipArchive archive{bytes, {}};
    archive.entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // at never passes directoryEnd, because each step is first checked against the bytes left,
        // so this subtraction cannot wrap.
        require(directoryEnd - at >= centralHeaderSize &&
                field(bytes, at, 4) == centralHeaderSignature);
        const std::size_t nameLength = field(bytes, at + 28, 2);
        // A 19-byte name with no extra field or comment makes a record of 46 + 19 = 65 bytes.
        const std::size_t recordSize =
            centralHeaderSize + nameLength + field(bytes, at + 30, 2) + field(bytes, at + 32, 2);
        require(directoryEnd - at >= recordSize);
        ZipEntry entry;
        entry.name = std::string(bytes.substr(at + centralHeaderSize, nameLength));
        require(!isUnsafePath(entry.name), WorkbookProblem::UnsafePath, entry.name);
        require(!(field(bytes, at + 8, 2) & encryptedFlag), WorkbookProblem::EncryptedEntry,
                entry.name);
        entry.method = static_cast<std::uint16_t>(field(bytes, at + 10, 2));
        entry.crc = field(bytes, at + 16, 4);
        entry.compressedSize = field(bytes, at + 20, 4);
        entry.size = field(bytes, at + 24, 4);
        // Comes after the name and compressedSize are set, since dataOffsetOf reads both.
        entry.dataOffset = dataOffsetOf(bytes, field(bytes, at + 42, 4), entry);
        archive.entries.push_back(std::move(entry));
        at += recordSize;
    }
    // The records must fill the directory exactly; leftover bytes mean that its size and count
    // disagree.
    require(at == directoryEnd);
    requireDistinctNames(archive.entries);
    return archive;
}

// Returns null when no name matches. The pointer leads into archive.entries, so it is valid only
// while that vector lives unchanged.
const ZipEntry* findEntry(const ZipArchive& archive, std::string_view name) {
    for (const ZipEntry& entry : archive.entries) {
        if (sameName(entry.name, name)) return &entry;
    }
    return nullptr;
}
