// The browser's PNG files, the pictures of the mazes a page hands the game: their pixels
// stored in the zlib stream uncompressed, so that the game carries no compressor and no PNG
// writer. They live in the page's memory only until the next game loads them.
#include "video/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

// what one stored block of a zlib stream holds at most
static const size_t STORED_MAX = 65535;

static void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>(value >> shift);
    }
}

static void AppendChunk(std::string& out, const char* type, const std::string& data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::string typed = type + data;
    out += typed;
    AppendBigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                     static_cast<uInt>(typed.size()))));
}

// the zlib stream of the bytes in stored blocks: no compression, its checksum at the end
static std::string Stored(const std::string& bytes) {
    std::string stream = "\x78\x01";
    size_t at = 0;
    do {
        const size_t length = std::min(STORED_MAX, bytes.size() - at);
        const bool last = at + length == bytes.size();
        stream += static_cast<char>(last ? 1 : 0);
        for (const uint32_t half : {static_cast<uint32_t>(length), static_cast<uint32_t>(~length & 0xFFFF)}) {
            stream += static_cast<char>(half & 0xFF);
            stream += static_cast<char>(half >> 8);
        }
        stream.append(bytes, at, length);
        at += length;
    } while (at < bytes.size());
    AppendBigEndian(stream, static_cast<uint32_t>(adler32(1, reinterpret_cast<const Bytef*>(bytes.data()),
                                                          static_cast<uInt>(bytes.size()))));
    return stream;
}

std::string PngWriter::Encode(int width, int height, ColourType type, const std::string& rows,
                              const std::string& palette) {
    if (width < 1 || height < 1) {
        return "";
    }
    std::string header;
    AppendBigEndian(header, static_cast<uint32_t>(width));
    AppendBigEndian(header, static_cast<uint32_t>(height));
    header += {8, static_cast<char>(type), 0, 0, 0};
    // each row after its filter byte, 0: none
    const size_t rowBytes = rows.size() / static_cast<size_t>(height);
    std::string filtered;
    for (int y = 0; y < height; ++y) {
        filtered += '\0';
        filtered.append(rows, static_cast<size_t>(y) * rowBytes, rowBytes);
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    if (type == PALETTE) {
        AppendChunk(png, "PLTE", palette.substr(0, palette.size() - palette.size() % 3));
    }
    AppendChunk(png, "IDAT", Stored(filtered));
    AppendChunk(png, "IEND", "");
    return png;
}
