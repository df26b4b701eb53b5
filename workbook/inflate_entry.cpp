#include "workbook/inflate_entry.h"

#include <zlib.h>

#include <algorithm>

#include "workbook/workbook_refusal.h"

namespace {

constexpr std::uint16_t stored = 0;
constexpr std::uint16_t deflated = 8;
// Enough for the small parts at once; larger ones start at their declared
// size. Each byte of the buffer is cleared before it is filled.
constexpr std::size_t firstChunk = 4u << 10;

[[noreturn]] void refuse(WorkbookProblem problem, const ZipEntry& entry) {
    throw WorkbookRefusal{problem, entry.name};
}

// The limit this entry meets first, and what passing it is called.
struct Ceiling {
    std::size_t bytes;
    WorkbookProblem problem;
};

Ceiling ceilingOf(const InflateBudget& budget) {
    if (budget.remaining < WorkbookLimits::partBytes) {
        return {budget.remaining, WorkbookProblem::BookTooLarge};
    }
    return {WorkbookLimits::partBytes, WorkbookProblem::PartTooLarge};
}

std::string storedData(std::string_view data, const ZipEntry& entry, Ceiling ceiling) {
    if (data.size() > ceiling.bytes) refuse(ceiling.problem, entry);
    return std::string(data);
}

// Raw deflate into a buffer that grows as the output comes, one byte past the
// ceiling at most, so a bomb stops as soon as it passes it.
std::string deflatedData(std::string_view data, const ZipEntry& entry, Ceiling ceiling) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) refuse(WorkbookProblem::DamagedArchive, entry);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string output;
    int status = Z_OK;
    while (status == Z_OK) {
        const std::size_t produced = output.size() - stream.avail_out;
        if (produced > ceiling.bytes) break;
        if (stream.avail_out == 0) {
            // The declared size only sizes the first buffer, within the
            // ceiling; the output is counted as it comes all the same.
            const std::size_t first =
                std::max<std::size_t>(firstChunk, entry.size + std::size_t{1});
            output.resize(std::min(output.empty() ? first : output.size() * 2, ceiling.bytes + 1));
        }
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + produced);
        stream.avail_out = static_cast<uInt>(output.size() - produced);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    if (produced > ceiling.bytes) refuse(ceiling.problem, entry);
    if (status == Z_BUF_ERROR) refuse(WorkbookProblem::TruncatedEntry, entry);
    if (status != Z_STREAM_END) refuse(WorkbookProblem::DamagedArchive, entry);
    output.resize(produced);
    return output;
}

}  // namespace

std::string inflateEntry(const ZipArchive& archive, const ZipEntry& entry, InflateBudget& budget) {
    const std::string_view data = archive.bytes.substr(entry.dataOffset, entry.compressedSize);
    const Ceiling ceiling = ceilingOf(budget);
    std::string output;
    if (entry.method == stored) {
        output = storedData(data, entry, ceiling);
    } else if (entry.method == deflated) {
        output = deflatedData(data, entry, ceiling);
    } else {
        refuse(WorkbookProblem::UnsupportedCompression, entry);
    }
    if (output.size() != entry.size) refuse(WorkbookProblem::DamagedArchive, entry);
    const uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(output.data()), static_cast<uInt>(output.size()));
    if (crc != entry.crc) refuse(WorkbookProblem::ChecksumMismatch, entry);
    budget.remaining -= output.size();
    return output;
}
