// SDL_image's reader of PNG pictures with zlib alone, for the browser's build, which reads
// only the game's own pictures: libpng's reader, and the jumps out of it on an error that
// a browser can only emulate, weigh more there than the rest of the game. Its surfaces and
// errors are libpng's (SdlImagePng.cpp) for the pictures a PNG file may hold but two,
// which it refuses as unreadable: interlaced ones and grey ones with a transparent colour.
#include "PngSurface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char* const UNREADABLE = "Error reading the PNG file.";
// libpng's limit of a picture's width and height
const uint32_t MAX_SIDE = 1000000;
// the samples of a pixel in the file, by colour type
const int SAMPLES[] = {1, 0, 3, 1, 2, 0, 4};

uint32_t BigEndian(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

// what the chunks say, as read up to IEND or the file's end
struct Png {
    uint32_t width = 0;
    uint32_t height = 0;
    int depth = 0;
    int colourType = -1;
    int interlace = 0;
    std::vector<SDL_Color> colours;
    std::vector<unsigned char> transparency; // tRNS as it is
    std::vector<unsigned char> data;         // the IDAT chunks' zlib stream
};

bool ValidHeader(const Png& png) {
    const int depth = png.depth;
    const bool small = depth == 1 || depth == 2 || depth == 4;
    switch (png.colourType) {
    case PngSurface::GREY:
        return small || depth == 8 || depth == 16;
    case PngSurface::PALETTE:
        return small || depth == 8;
    case PngSurface::RGB:
    case PngSurface::GREY_ALPHA:
    case PngSurface::RGB_ALPHA:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// One chunk into png; false where the file is broken. A critical chunk's checksum is
// checked, as libpng does; an ancillary chunk is skipped.
bool TakeChunk(const unsigned char type[4], const std::vector<unsigned char>& content, Png& png) {
    const bool first = png.colourType < 0;
    if (std::memcmp(type, "IHDR", 4) == 0) {
        if (!first || content.size() != 13) {
            return false;
        }
        png.width = BigEndian(content.data());
        png.height = BigEndian(content.data() + 4);
        png.depth = content[8];
        png.colourType = content[9];
        png.interlace = content[12];
        return png.width > 0 && png.height > 0 && png.width <= MAX_SIDE && png.height <= MAX_SIDE &&
               ValidHeader(png) && content[10] == 0 && content[11] == 0 && png.interlace <= 1;
    }
    if (first) {
        return false;
    }
    if (std::memcmp(type, "PLTE", 4) == 0) {
        if (content.empty() || content.size() % 3 != 0 || content.size() > 3 * 256) {
            return false;
        }
        for (size_t i = 0; i < content.size(); i += 3) {
            png.colours.push_back({content[i], content[i + 1], content[i + 2], 0});
        }
    } else if (std::memcmp(type, "tRNS", 4) == 0) {
        png.transparency = content;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
        png.data.insert(png.data.end(), content.begin(), content.end());
    }
    return true;
}

// The chunks up to IEND, or to the end of a file that stops between two chunks (libpng
// reads no further than the picture's data); false for a broken file.
bool ReadChunks(SDL_RWops* source, Png& png) {
    unsigned char signature[8];
    if (SDL_RWread(source, signature, sizeof signature, 1) != 1 ||
        std::memcmp(signature, "\x89PNG\r\n\x1a\n", sizeof signature) != 0) {
        return false;
    }
    for (;;) {
        unsigned char head[8];
        if (SDL_RWread(source, head, sizeof head, 1) != 1) {
            return !png.data.empty();
        }
        const uint32_t length = BigEndian(head);
        const unsigned char* type = head + 4;
        if (length > 0x7FFFFFFF) {
            return false;
        }
        std::vector<unsigned char> content(length);
        unsigned char sum[4];
        if ((length > 0 && SDL_RWread(source, content.data(), length, 1) != 1) ||
            SDL_RWread(source, sum, sizeof sum, 1) != 1) {
            return false;
        }
        const bool critical = (type[0] & 0x20) == 0;
        // (zlib's crc32 of no buffer is its start, whatever it is given)
        uLong crc = crc32(0, type, 4);
        if (length > 0) {
            crc = crc32(crc, content.data(), static_cast<uInt>(length));
        }
        if (critical && crc != BigEndian(sum)) {
            return false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            return true;
        }
        if (!TakeChunk(type, content, png)) {
            return false;
        }
    }
}

uint8_t Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return static_cast<uint8_t>(left);
    }
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// One row unfiltered in place, against the row above (zeros above the first); false for
// an unknown filter.
bool UnfilterRow(int filter, unsigned char* row, const unsigned char* above, size_t rowBytes, size_t pixelBytes) {
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (size_t x = pixelBytes; x < rowBytes; ++x) {
            row[x] = static_cast<uint8_t>(row[x] + row[x - pixelBytes]);
        }
        return true;
    case 2:
        for (size_t x = 0; x < rowBytes; ++x) {
            row[x] = static_cast<uint8_t>(row[x] + above[x]);
        }
        return true;
    case 3:
        for (size_t x = 0; x < rowBytes; ++x) {
            const int left = x >= pixelBytes ? row[x - pixelBytes] : 0;
            row[x] = static_cast<uint8_t>(row[x] + (left + above[x]) / 2);
        }
        return true;
    case 4:
        for (size_t x = 0; x < rowBytes; ++x) {
            const bool first = x < pixelBytes;
            row[x] = static_cast<uint8_t>(row[x] + Paeth(first ? 0 : row[x - pixelBytes], above[x],
                                                         first ? 0 : above[x - pixelBytes]));
        }
        return true;
    default:
        return false;
    }
}

// The rows of the picture's data unfiltered in place, each behind its filter byte.
bool Unfilter(std::vector<unsigned char>& rows, size_t rowBytes, size_t height, size_t pixelBytes) {
    const std::vector<unsigned char> zeros(rowBytes, 0);
    const unsigned char* above = zeros.data();
    for (size_t y = 0; y < height; ++y) {
        unsigned char* row = rows.data() + y * (rowBytes + 1) + 1;
        if (!UnfilterRow(row[-1], row, above, rowBytes, pixelBytes)) {
            return false;
        }
        above = row;
    }
    return true;
}

// the picture after libpng's transforms as SdlImagePng.cpp chooses them
struct Layout {
    int colourType;
    int channels;
    int key = -1;
    Uint8 keyColour[3] = {0, 0, 0};
    bool expandPalette = false;
};

// The layout of png: its colour type and channels after the transforms, its colour key
// (see PngSurface::Create), and whether a palette's colours expand to red, green, blue and
// alpha; false for a picture this reader refuses. A transparency chunk that libpng finds
// invalid it ignores, and so does this.
bool ChooseLayout(const Png& png, Layout& layout) {
    layout.colourType = png.colourType;
    layout.channels = SAMPLES[png.colourType];
    const std::vector<unsigned char>& alphas = png.transparency;
    if (png.colourType == PngSurface::GREY_ALPHA) {
        layout.colourType = PngSurface::RGB_ALPHA;
        layout.channels = 4;
    } else if (!alphas.empty() && png.colourType == PngSurface::PALETTE && alphas.size() <= png.colours.size()) {
        // one fully transparent index becomes a colour key, anything else alpha
        int transparent = -1;
        size_t i = 0;
        for (; i < alphas.size(); ++i) {
            if (alphas[i] == 0 && transparent < 0) {
                transparent = static_cast<int>(i);
            } else if (alphas[i] != 255) {
                break;
            }
        }
        if (i == alphas.size()) {
            layout.key = transparent;
        } else {
            layout.expandPalette = true;
            layout.colourType = PngSurface::RGB_ALPHA;
            layout.channels = 4;
        }
    } else if (alphas.size() == 6 && png.colourType == PngSurface::RGB) {
        // libpng's sample, kept in 8 bits as SDL_image keeps it: its low byte
        for (int i = 0; i < 3; ++i) {
            layout.keyColour[i] = alphas[2 * i + 1];
        }
        layout.key = 0;
    } else if (!alphas.empty() && png.colourType == PngSurface::GREY) {
        return false;
    }
    return png.interlace == 0 && (png.colourType != PngSurface::PALETTE || !png.colours.empty());
}

// the x-th sample of a row of samples of depth bits, in 8 bits: a grey level scaled up
// to 8 bits, an index as it is, 16 bits cut to their high byte
int Sample(const unsigned char* row, size_t x, int depth, bool grey) {
    if (depth == 16) {
        return row[2 * x];
    }
    if (depth == 8) {
        return row[x];
    }
    const size_t perByte = 8 / static_cast<size_t>(depth);
    const int shift = 8 - depth * static_cast<int>(x % perByte + 1);
    const int value = (row[x / perByte] >> shift) & ((1 << depth) - 1);
    return grey ? value * 255 / ((1 << depth) - 1) : value;
}

// The unfiltered rows into the surface, as the layout says.
void Fill(const Png& png, const Layout& layout, const std::vector<unsigned char>& rows, size_t rowBytes,
          SDL_Surface* surface) {
    const int fileSamples = SAMPLES[png.colourType];
    const bool grey = png.colourType == PngSurface::GREY;
    for (size_t y = 0; y < png.height; ++y) {
        const unsigned char* row = rows.data() + y * (rowBytes + 1) + 1;
        unsigned char* out = static_cast<unsigned char*>(surface->pixels) + y * surface->pitch;
        for (size_t x = 0; x < png.width; ++x) {
            unsigned char* pixel = out + x * layout.channels;
            if (layout.expandPalette) {
                const size_t index = static_cast<size_t>(Sample(row, x, png.depth, false));
                const SDL_Color colour = index < png.colours.size() ? png.colours[index] : SDL_Color{0, 0, 0, 0};
                pixel[0] = colour.r;
                pixel[1] = colour.g;
                pixel[2] = colour.b;
                pixel[3] = index < png.transparency.size() ? png.transparency[index] : 255;
            } else if (png.colourType == PngSurface::GREY_ALPHA) {
                const int level = Sample(row, 2 * x, png.depth, false);
                pixel[0] = pixel[1] = pixel[2] = static_cast<unsigned char>(level);
                pixel[3] = static_cast<unsigned char>(Sample(row, 2 * x + 1, png.depth, false));
            } else {
                for (int i = 0; i < fileSamples; ++i) {
                    pixel[i] = static_cast<unsigned char>(Sample(row, x * fileSamples + i, png.depth, grey));
                }
            }
        }
    }
}

// the picture read into a new surface, or null with the error text
SDL_Surface* Decode(SDL_RWops* source, const char** error) {
    *error = UNREADABLE;
    Png png;
    Layout layout;
    if (!ReadChunks(source, png) || !ChooseLayout(png, layout)) {
        return nullptr;
    }
    const size_t bits = static_cast<size_t>(SAMPLES[png.colourType] * png.depth);
    const size_t rowBytes = (png.width * bits + 7) / 8;
    std::vector<unsigned char> rows((rowBytes + 1) * png.height);
    uLongf length = static_cast<uLongf>(rows.size());
    const int inflated = uncompress(rows.data(), &length, png.data.data(), static_cast<uLong>(png.data.size()));
    // data past the picture's rows is let be, as libpng lets it be
    if ((inflated != Z_OK && inflated != Z_BUF_ERROR) || length != rows.size() ||
        !Unfilter(rows, rowBytes, png.height, (bits + 7) / 8)) {
        return nullptr;
    }
    SDL_Surface* surface = PngSurface::Create(static_cast<int>(png.width), static_cast<int>(png.height),
                                              layout.colourType, layout.channels, layout.key, layout.keyColour);
    if (!surface) {
        *error = "Out of memory";
        return nullptr;
    }
    Fill(png, layout, rows, rowBytes, surface);
    PngSurface::CopyPalette(surface, layout.colourType, png.colours);
    return surface;
}

} // namespace

extern "C" {

SDL_Surface* IMG_LoadPNG_RW(SDL_RWops* source) {
    if (!source) {
        return nullptr;
    }
    const int start = SDL_RWtell(source);
    const char* error = nullptr;
    SDL_Surface* surface = Decode(source, &error);
    if (!surface) {
        SDL_RWseek(source, start, RW_SEEK_SET);
        IMG_SetError("%s", error);
    }
    return surface;
}
}
