// The browser's glyph part (its reader of the glyph sheet) on arbitrary glyph data, deflated
// and behind the sheet's header as the build writes it: the sheet is refused, or every
// character is a surface of its glyph's size in the colour asked, or an error.
#include "GlyphSheet.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const int POINTS = 20;

// the font's name, whose sheet this process writes beside it
std::string FontPath() {
    static const std::string path = "/tmp/travolk-fuzz-glyphs-" + std::to_string(getpid()) + ".ttf";
    return path;
}

void WriteSheet(const uint8_t* data, size_t size) {
    uLongf packedSize = compressBound(size);
    std::vector<Bytef> packed(packedSize);
    compress(packed.data(), &packedSize, data, size);
    const std::string header = GlyphSheet::Header(POINTS);
    FILE* file = std::fopen(GlyphSheet::PathFor(FontPath()).c_str(), "wb");
    std::fwrite(header.data(), 1, header.size(), file);
    std::fwrite(packed.data(), 1, packedSize, file);
    std::fclose(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int initialized = TTF_Init();
    (void)initialized;
    WriteSheet(data, size);
    TTF_Font* font = TTF_OpenFont(FontPath().c_str(), POINTS);
    if (!font) {
        return 0;
    }
    const SDL_Color colour = {12, 200, 99, 0};
    for (int c = 0; c < GlyphSheet::CHARACTERS; ++c) {
        const char text[2] = {static_cast<char>(c), '\0'};
        SDL_Surface* surface = TTF_RenderText_Blended(font, text, colour);
        if (surface && (surface->format->BytesPerPixel != 4 ||
                        (surface->w > 0 && surface->h > 0 &&
                         (static_cast<const Uint32*>(surface->pixels)[0] & 0xFFFFFF) != 0x0CC863))) {
            std::fprintf(stderr, "character %d: not its glyph in the colour asked\n", c);
            std::abort();
        }
        SDL_FreeSurface(surface);
    }
    TTF_CloseFont(font);
    return 0;
}
