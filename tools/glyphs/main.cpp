// travolk-glyphs FONT POINTS SHEET: draws the font's glyphs of the characters 0 to 127 at
// the size as the game asks for them (one character, white) and writes them as a glyph
// sheet (compat/GlyphSheet.h). The browser build runs it; its output is not edited.
#include "GlyphSheet.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

static void Put16(std::vector<unsigned char>& bytes, size_t value) {
    bytes.push_back(static_cast<unsigned char>(value & 0xFF));
    bytes.push_back(static_cast<unsigned char>(value >> 8 & 0xFF));
}

// the character's entry: its glyph's alpha, or the error it gave
static void AddGlyph(std::vector<unsigned char>& bytes, TTF_Font* font, int character) {
    const char text[2] = {static_cast<char>(character), '\0'};
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* surface = TTF_RenderText_Blended(font, text, white);
    if (!surface) {
        const std::string error = SDL_GetError();
        Put16(bytes, 0);
        Put16(bytes, 0);
        Put16(bytes, error.size());
        bytes.insert(bytes.end(), error.begin(), error.end());
        return;
    }
    Put16(bytes, static_cast<size_t>(surface->w));
    Put16(bytes, static_cast<size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            bytes.push_back(static_cast<unsigned char>(row[x] >> 24));
        }
    }
    SDL_FreeSurface(surface);
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Usage: travolk-glyphs FONT POINTS SHEET\n");
        return 2;
    }
    const int points = std::atoi(argv[2]);
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(argv[1], points) : nullptr;
    if (!font) {
        std::fprintf(stderr, "travolk-glyphs: %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    std::vector<unsigned char> glyphs;
    for (int character = 0; character < GlyphSheet::CHARACTERS; ++character) {
        AddGlyph(glyphs, font, character);
    }
    TTF_CloseFont(font);
    TTF_Quit();
    uLongf packedSize = compressBound(glyphs.size());
    std::vector<unsigned char> packed(packedSize);
    compress2(packed.data(), &packedSize, glyphs.data(), glyphs.size(), Z_BEST_COMPRESSION);
    const std::string path = argv[3];
    const std::string header = GlyphSheet::Header(points);
    FILE* sheet = std::fopen(path.c_str(), "wb");
    const bool written = sheet && std::fwrite(header.data(), 1, header.size(), sheet) == header.size() &&
                         std::fwrite(packed.data(), 1, packedSize, sheet) == packedSize;
    if (!sheet || std::fclose(sheet) != 0 || !written) {
        std::fprintf(stderr, "travolk-glyphs: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
