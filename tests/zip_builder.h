/*
 * Builds a ZIP archive in memory from a list of parts. makeZip appends a local header and the
 * contents for each part while collecting the matching directory entries, then adds that directory
 * and the end record. Sizes, checksums and offsets are computed from the parts, except where a
 * part's fields override them.
 */
#pragma once
// ZIP archives made in the tests, stored or deflated, with whatever faults a
// case needs written into their headers.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ZipPart {
    std::string name;
    std::string data;  // as it inflates
    bool deflate = true;
    std::uint16_t flags = 0;
    // The raw deflate stream to write instead of compressing data; the
    // declared size is then inflatedSize.
    std::string rawDeflate = {};
    // Read only when rawDeflate is not empty; otherwise the declared size is that of data.
    std::uint32_t inflatedSize = 0;
    std::uint32_t crcXor = 0;  // a wrong checksum when not 0
};

namespace zip_builder {

// Writes the low bytes first, as ZIP requires: 0x04034b50 with width 4 gives 50 4B 03 04. Higher
// bytes beyond width are dropped.
inline void put(std::string& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::string rawDeflate(std::string_view data, int flush = Z_FINISH,
                              int level = Z_BEST_SPEED) {
    z_stream stream{};
    // Negative window bits make zlib emit a bare deflate stream without its own header and
    // trailer, which is the form ZIP stores.
    deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, flush);
    // The buffer was sized for the worst case, so it is cut to the bytes really produced.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace zip_builder

inline std::string makeZip(const std::vector<ZipPart>& parts) {
    using zip_builder::put;
    std::string out;
    std::string directory;
    for (const ZipPart& part : parts) {
        const std::string data = !part.rawDeflate.empty() ? part.rawDeflate
                                 : part.deflate           ? zip_builder::rawDeflate(part.data)
                                                          : part.data;
        const std::uint32_t size = !part.rawDeflate.empty()
                                       ? part.inflatedSize
                                       : static_cast<std::uint32_t>(part.data.size());
        // Taken over data even when rawDeflate is given, so data must hold the inflated text for
        // the checksum to match.
        const std::uint32_t crc =
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(part.data.data()),
                                             static_cast<uInt>(part.data.size()))) ^
            part.crcXor;
        // Read before the local header is appended, as the directory must point at its start.
        // After a first part "a" stored as "hi", the next offset is 30 + 1 + 2 = 33.
        const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        const std::uint16_t method = part.deflate || !part.rawDeflate.empty() ? 8 : 0;
        // These 26 bytes are the same in the local header and the directory entry, so both copies
        // agree on sizes, flags and checksum.
        std::string common;
        put(common, 20, 2);
        put(common, part.flags, 2);
        put(common, method, 2);
        put(common, 0, 4);  // time and date
        put(common, crc, 4);
        put(common, static_cast<std::uint32_t>(data.size()), 4);
        put(common, size, 4);
        put(common, static_cast<std::uint32_t>(part.name.size()), 2);
        put(common, 0, 2);  // extra field
        put(out, 0x04034b50, 4);
        out += common + part.name + data;
        put(directory, 0x02014b50, 4);
        put(directory, 20, 2);
        directory += common;
        put(directory, 0, 2);  // comment
        put(directory, 0, 4);  // disk, internal attributes
        put(directory, 0, 4);  // external attributes
        put(directory, offset, 4);
        directory += part.name;
    }
    // Must be taken before the directory is appended, while out still ends with the last part.
    const std::uint32_t directoryOffset = static_cast<std::uint32_t>(out.size());
    out += directory;
    put(out, 0x06054b50, 4);
    put(out, 0, 4);
    put(out, static_cast<std::uint32_t>(parts.size()), 2);
    put(out, static_cast<std::uint32_t>(parts.size()), 2);
    put(out, static_cast<std::uint32_t>(directory.size()), 4);
    put(out, directoryOffset, 4);
    put(out, 0, 2);
    return out;
}
