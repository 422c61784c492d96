// The browser's glyph part reads the glyph sheets the build writes: each character's
// surface in the colour asked for, and the errors of the characters without a glyph.
#include "GlyphSheet.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

// Writes the value as two bytes, low byte first, so 19 becomes 0x13 then 0x00; bits above 16 are
// dropped.
void Put16(std::string& bytes, size_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8 & 0xFF);
}

// A sheet of 40 points: "A" a glyph of 2 x 1 (alpha 0x10, 0xF0), every other character
// without one, the zero byte saying why.
std::string Sheet() {
    // Holds one record per character code from 0 up to CHARACTERS: width and height, then width ×
    // height alpha bytes, or a zero size followed by a length-prefixed error text.
    std::string glyphs;
    for (int c = 0; c < GlyphSheet::CHARACTERS; ++c) {
        if (c == 'A') {
            Put16(glyphs, 2);
            Put16(glyphs, 1);
            glyphs += "\x10\xF0";
        } else {
            const std::string error = c == 0 ? "Text has zero width" : "No glyph";
            Put16(glyphs, 0);
            Put16(glyphs, 0);
            Put16(glyphs, error.size());
            glyphs += error;
        }
    }
    // compressBound gives the room deflate may need, compress sets size to the length it wrote,
    // and substr keeps only that many bytes behind the header.
    uLongf size = compressBound(glyphs.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(glyphs.data()),
             glyphs.size());
    return GlyphSheet::Header(40) + packed.substr(0, size);
}

// Casts the symbol dlsym finds to the type of the given pointer; the assertion message names the
// missing symbol.
template <typename T> void Find(void* module, const char* name, T& function) {
    function = reinterpret_cast<T>(dlsym(module, name));
    ASSERT_NE(function, nullptr) << name;
}

} // namespace

TEST(GlyphSheet, GlyphsAndErrorsComeBackAsWritten) {
    // The four TTF entry points are reached only through dlsym on this module, and RTLD_NOW makes
    // an unresolved symbol fail here with dlerror's text.
    void* module = dlopen(TRAVOLK_GLYPHS_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    int (*init)() = nullptr;
    TTF_Font* (*open)(const char*, int) = nullptr;
    SDL_Surface* (*render)(TTF_Font*, const char*, SDL_Color) = nullptr;
    void (*close)(TTF_Font*) = nullptr;
    Find(module, "TTF_Init", init);
    Find(module, "TTF_OpenFont", open);
    Find(module, "TTF_RenderText_Blended", render);
    Find(module, "TTF_CloseFont", close);
    ASSERT_EQ(init(), 0);
    TempDir dir;
    // Only the sheet is written; the .ttf path is just the name the module is opened with.
    dir.Write("fnt/sans.glyphs", Sheet());
    const std::string font = (dir.Path() / "fnt/sans.ttf").string();

    // The header says 40 points, so asking for 41 is refused with SDL's error set.
    EXPECT_EQ(open(font.c_str(), 41), nullptr) << "a sheet of another size";
    EXPECT_STREQ(SDL_GetError(), "Couldn't set font size");
    TTF_Font* sans = open(font.c_str(), 40);
    ASSERT_NE(sans, nullptr) << SDL_GetError();
    // Each pixel puts the glyph's alpha in the top byte and the colour's RGB below it: 0x10 with
    // 0x12, 0x34, 0x56 gives 0x10123456. The colour's own alpha plays no part.
    SDL_Surface* a = render(sans, "A", SDL_Color{0x12, 0x34, 0x56, 0});
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->w, 2);
    ASSERT_EQ(a->h, 1);
    const Uint32* pixels = static_cast<const Uint32*>(a->pixels);
    EXPECT_EQ(pixels[0], 0x10123456u);
    EXPECT_EQ(pixels[1], 0xF0123456u);
    SDL_FreeSurface(a);
    const struct {
        const char* text;
        const char* error;
    } refused[] = {{"", "Text has zero width"}, {"B", "No glyph"}, {"AA", "Text not in the glyph sheet"}};
    for (const auto& r : refused) {
        EXPECT_EQ(render(sans, r.text, SDL_Color{255, 255, 255, 0}), nullptr) << r.text;
        EXPECT_STREQ(SDL_GetError(), r.error) << r.text;
    }
    // The font is closed through the module's own function before the module is unloaded.
    close(sans);
    dlclose(module);
}
