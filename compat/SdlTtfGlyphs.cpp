// The part of SDL_ttf 2.0 that the game uses, for the browser build, from a glyph sheet made
// at build time with FreeType (compat/GlyphSheet.h, tools/glyphs) instead of FreeType at run
// time: the same glyph surfaces and the same errors as SdlTtf.cpp, for the characters the
// game draws, one at a time. TTF_OpenFont opens the sheet beside the font's file.
#include "GlyphSheet.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

struct Glyph {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> alpha; // a byte a pixel, rows top first
    std::string error;                // why there is no glyph, when width is 0
};

struct _TTF_Font {
    Glyph glyphs[GlyphSheet::CHARACTERS];
};

static int initCount = 0;

static bool Initialized() {
    if (initCount == 0) {
        TTF_SetError("Library not initialized");
        return false;
    }
    return true;
}

static bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) {
        return false; // SDL has said why
    }
    unsigned char block[65536];
    int got = 0;
    while ((got = SDL_RWread(source, block, 1, sizeof block)) > 0) {
        bytes.insert(bytes.end(), block, block + got);
    }
    SDL_RWclose(source);
    return true;
}

// a sheet's glyphs take at most this many bytes (128 glyphs of a size that fits a screen)
static const size_t MAX_GLYPH_BYTES = 1 << 20;

// The sheet's glyphs, read from its deflated part; false when it is cut short.
static bool ReadGlyphs(const std::vector<unsigned char>& packed, TTF_Font* font) {
    std::vector<unsigned char> bytes(MAX_GLYPH_BYTES);
    uLongf size = bytes.size();
    if (uncompress(bytes.data(), &size, packed.data(), packed.size()) != Z_OK) {
        return false;
    }
    size_t at = 0;
    const auto take16 = [&](int& value) {
        if (at + 2 > size) {
            return false;
        }
        value = bytes[at] | bytes[at + 1] << 8;
        at += 2;
        return true;
    };
    for (Glyph& glyph : font->glyphs) {
        if (!take16(glyph.width) || !take16(glyph.height)) {
            return false;
        }
        // (two 16-bit sides multiply past an int)
        size_t length = static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height);
        int errorLength = 0;
        if (glyph.width == 0) {
            if (!take16(errorLength)) {
                return false;
            }
            length = static_cast<size_t>(errorLength);
        }
        if (length > size - at) {
            return false;
        }
        const unsigned char* start = bytes.data() + at;
        if (glyph.width == 0) {
            glyph.error.assign(reinterpret_cast<const char*>(start), length);
        } else {
            glyph.alpha.assign(start, start + length);
        }
        at += length;
    }
    return true;
}

extern "C" {

int TTF_Init(void) {
    ++initCount;
    return 0;
}

int TTF_WasInit(void) {
    return initCount;
}

void TTF_Quit(void) {
    if (initCount > 0) {
        --initCount;
    }
}

TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
    std::vector<unsigned char> sheet;
    if (!ReadWholeFile(GlyphSheet::PathFor(file), sheet)) {
        return nullptr;
    }
    if (!Initialized()) {
        return nullptr;
    }
    const std::string header = GlyphSheet::Header(ptsize);
    if (sheet.size() < header.size() || std::memcmp(sheet.data(), header.data(), header.size()) != 0) {
        TTF_SetError("Couldn't set font size");
        return nullptr;
    }
    TTF_Font* font = new TTF_Font();
    if (!ReadGlyphs(std::vector<unsigned char>(sheet.begin() + static_cast<long>(header.size()), sheet.end()),
                    font)) {
        TTF_SetError("Couldn't load font file");
        delete font;
        return nullptr;
    }
    return font;
}

void TTF_CloseFont(TTF_Font* font) {
    delete font;
}

// One character's glyph in the colour, fully transparent but where the glyph covers it.
SDL_Surface* TTF_RenderText_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
    if (!Initialized()) {
        return nullptr;
    }
    if (!text) {
        TTF_SetError("Passed a NULL pointer");
        return nullptr;
    }
    const unsigned char character = static_cast<unsigned char>(text[0]);
    if (character >= GlyphSheet::CHARACTERS || (character != '\0' && text[1] != '\0')) {
        TTF_SetError("Text not in the glyph sheet");
        return nullptr;
    }
    const Glyph& glyph = font->glyphs[character];
    if (glyph.width == 0) {
        TTF_SetError("%s", glyph.error.c_str());
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, glyph.width, glyph.height, 32, 0x00FF0000,
                                                0x0000FF00, 0x000000FF, 0xFF000000);
    if (!surface) {
        return nullptr;
    }
    const Uint32 colour = (fg.r << 16) | (fg.g << 8) | fg.b;
    for (int y = 0; y < glyph.height; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < glyph.width; ++x) {
            row[x] = colour | static_cast<Uint32>(glyph.alpha[static_cast<size_t>(y * glyph.width + x)])
                                  << 24;
        }
    }
    return surface;
}
}
