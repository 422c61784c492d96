// SDL_image's reader of PNG pictures, with libspng, for the browser's build: a library made
// for hostile files, whose limits are set before it allocates anything, and without the
// jumps out of libpng on an error that a browser can only emulate. Its surfaces and errors
// are libpng's (PngReaderLibpng.cpp), but for the pictures it refuses: interlaced ones and
// grey ones with a transparent colour (libpng's reader refuses the first too), and any over
// the limits below.
#include "PngReader.h"
#include "PngSurface.h"

#include <spng.h>

#include <cstdint>
#include <vector>

namespace {

const char* const UNREADABLE = "Error reading the PNG file.";
// The largest picture the game can use: a maze's picture is 448 x 496, its sprites smaller.
const uint32_t MAX_SIDE = 1024;
// The game reads no text or other ancillary chunk: the most that one, and all together, may
// hold in memory.
const size_t MAX_CHUNK = 64 * 1024;
const size_t MAX_CHUNKS = 256 * 1024;

int ReadFromSource(spng_ctx*, void* user, void* destination, size_t length) {
    SDL_RWops* source = static_cast<SDL_RWops*>(user);
    return SDL_RWread(source, destination, static_cast<int>(length), 1) == 1 ? 0 : SPNG_IO_EOF;
}

// the picture after libpng's transforms as PngReaderLibpng.cpp chooses them
struct Layout {
    int colourType;
    int channels;
    int format;   // what libspng decodes a row into
    int key = -1; // see PngSurface::Create
    Uint8 keyColour[3] = {0, 0, 0};
};

// One fully transparent index of a palette becomes a colour key; any other alpha expands the
// palette to red, green, blue and alpha.
void ChoosePaletteTransparency(const spng_trns& trns, Layout& layout) {
    int transparent = -1;
    for (uint32_t i = 0; i < trns.n_type3_entries; ++i) {
        if (trns.type3_alpha[i] == 0 && transparent < 0) {
            transparent = static_cast<int>(i);
        } else if (trns.type3_alpha[i] != 255) {
            layout.colourType = PngSurface::RGB_ALPHA;
            layout.channels = 4;
            layout.format = SPNG_FMT_RGBA8;
            return;
        }
    }
    layout.key = transparent;
}

// The layout of the picture that ctx holds; false for one this reader refuses.
bool ChooseLayout(spng_ctx* ctx, const spng_ihdr& header, Layout& layout) {
    spng_trns trns;
    const bool transparency = spng_get_trns(ctx, &trns) == 0;
    layout.colourType = header.color_type;
    switch (header.color_type) {
    case PngSurface::GREY:
        layout.channels = 1;
        // a grey level scaled to 8 bits; 16 bits as they are, cut to their high byte below
        layout.format = header.bit_depth == 16 ? SPNG_FMT_RAW : SPNG_FMT_G8;
        return !transparency;
    case PngSurface::PALETTE:
        layout.channels = 1;
        layout.format = SPNG_FMT_RAW; // indices, unpacked below
        if (transparency) {
            ChoosePaletteTransparency(trns, layout);
        }
        return true;
    case PngSurface::RGB:
        layout.channels = 3;
        layout.format = SPNG_FMT_RGB8;
        if (transparency) {
            // libpng's sample, kept in 8 bits as SDL_image keeps it: its low byte
            layout.key = 0;
            layout.keyColour[0] = static_cast<Uint8>(trns.red);
            layout.keyColour[1] = static_cast<Uint8>(trns.green);
            layout.keyColour[2] = static_cast<Uint8>(trns.blue);
        }
        return true;
    default: // grey or colour with alpha: red, green, blue and alpha
        layout.colourType = PngSurface::RGB_ALPHA;
        layout.channels = 4;
        layout.format = SPNG_FMT_RGBA8;
        return true;
    }
}

// A row of samples as the file holds them (depth bits each, 16 big-endian) into 8-bit
// samples: indices as they are, 16 bits cut to their high byte.
void Unpack(const std::vector<unsigned char>& packed, int depth, Uint8* row, int width) {
    if (depth == 16) {
        for (int x = 0; x < width; ++x) {
            row[x] = packed[2 * x];
        }
        return;
    }
    const int perByte = 8 / depth;
    for (int x = 0; x < width; ++x) {
        const int shift = 8 - depth * (x % perByte + 1);
        row[x] = static_cast<Uint8>((packed[x / perByte] >> shift) & ((1 << depth) - 1));
    }
}

// The rows of the picture into surface; false where the file breaks off or is broken.
bool DecodeRows(spng_ctx* ctx, const spng_ihdr& header, const Layout& layout, SDL_Surface* surface) {
    size_t imageBytes = 0;
    if (spng_decoded_image_size(ctx, layout.format, &imageBytes) != 0 ||
        spng_decode_image(ctx, nullptr, 0, layout.format, SPNG_DECODE_PROGRESSIVE | SPNG_DECODE_TRNS) != 0) {
        return false;
    }
    const bool unpack = layout.format == SPNG_FMT_RAW && header.bit_depth != 8;
    std::vector<unsigned char> packed(unpack ? imageBytes / header.height : 0);
    for (int y = 0; y < surface->h; ++y) {
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        const int decoded =
            unpack ? spng_decode_row(ctx, packed.data(), packed.size())
                   : spng_decode_row(ctx, row, static_cast<size_t>(surface->w) * layout.channels);
        if (decoded != 0 && !(decoded == SPNG_EOI && y == surface->h - 1)) {
            return false;
        }
        if (unpack) {
            Unpack(packed, header.bit_depth, row, surface->w);
        }
    }
    return true;
}

std::vector<SDL_Color> Colours(spng_ctx* ctx) {
    spng_plte plte;
    std::vector<SDL_Color> colours;
    if (spng_get_plte(ctx, &plte) == 0) {
        for (uint32_t i = 0; i < plte.n_entries; ++i) {
            colours.push_back({plte.entries[i].red, plte.entries[i].green, plte.entries[i].blue, 0});
        }
    }
    return colours;
}

SDL_Surface* Decode(spng_ctx* ctx, const char** error) {
    spng_ihdr header;
    Layout layout;
    if (spng_get_ihdr(ctx, &header) != 0 || header.interlace_method != SPNG_INTERLACE_NONE ||
        !ChooseLayout(ctx, header, layout)) {
        return nullptr;
    }
    SDL_Surface* surface =
        PngSurface::Create(static_cast<int>(header.width), static_cast<int>(header.height), layout.colourType,
                           layout.channels, layout.key, layout.keyColour);
    if (!surface) {
        *error = "Out of memory";
        return nullptr;
    }
    // the palette as the chunks before the picture's data give it: reading the data may
    // leave libspng refusing to answer
    PngSurface::CopyPalette(surface, layout.colourType, Colours(ctx));
    if (!DecodeRows(ctx, header, layout, surface)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

} // namespace

SDL_Surface* PngReader::Read(SDL_RWops* source, const char** error) {
    *error = UNREADABLE;
    spng_ctx* ctx = spng_ctx_new(0);
    if (!ctx) {
        *error = "Out of memory";
        return nullptr;
    }
    spng_set_image_limits(ctx, MAX_SIDE, MAX_SIDE);
    spng_set_chunk_limits(ctx, MAX_CHUNK, MAX_CHUNKS);
    // as libpng: a broken checksum breaks the file, but in an ancillary chunk, which goes
    spng_set_crc_action(ctx, SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    spng_set_png_stream(ctx, ReadFromSource, source);
    SDL_Surface* surface = Decode(ctx, error);
    spng_ctx_free(ctx);
    return surface;
}
