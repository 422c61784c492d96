// The Windows and browser builds bring their own PNG and glyph parts of SDL_image and
// SDL_ttf. Loaded here beside the real libraries, they must give the same surfaces and the
// same errors.
#include "support/Pictures.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// the module's functions, looked up in the module itself
struct Compat {
    // The handle from dlopen. Find fills the pointers below from this handle, so they reach the
    // module's own IMG_ and TTF_ functions and not the real libraries' functions of the same
    // names.
    void* module = nullptr;
    SDL_Surface* (*load)(const char*) = nullptr;
    int (*ttfInit)() = nullptr;
    void (*ttfQuit)() = nullptr;
    TTF_Font* (*openFont)(const char*, int) = nullptr;
    void (*closeFont)(TTF_Font*) = nullptr;
    SDL_Surface* (*render)(TTF_Font*, const char*, SDL_Color) = nullptr;
};

// T fixes the signature the symbol is cast to, which dlsym cannot check. A failed lookup is a
// fatal failure that returns from Find alone.
template <typename T> void Find(void* module, const char* name, T& function) {
    function = reinterpret_cast<T>(dlsym(module, name));
    ASSERT_NE(function, nullptr) << name;
}

// the error text of the last call, cleared for the next
std::string TakeError() {
    // Copied before SDL_ClearError empties SDL's error text, so an error is not read again after
    // the next call.
    std::string error = SDL_GetError();
    SDL_ClearError();
    return error;
}

void ExpectSame(SDL_Surface* expected, SDL_Surface* actual, const std::string& what) {
    // An empty difference means the two surfaces agree; both are null when both loaders refuse a
    // file.
    EXPECT_EQ("", Pictures::Difference(expected, actual)) << what;
}

class CompatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves every symbol at once, so a missing dependency fails here with
        // dlerror's text. RTLD_LOCAL keeps the module's symbols out of the global scope, so the
        // IMG_Load and TTF_ calls in this file still reach the real libraries.
        _compat.module = dlopen(TRAVOLK_COMPAT_MODULE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(_compat.module, nullptr) << dlerror();
        Find(_compat.module, "IMG_Load", _compat.load);
        Find(_compat.module, "TTF_Init", _compat.ttfInit);
        Find(_compat.module, "TTF_Quit", _compat.ttfQuit);
        Find(_compat.module, "TTF_OpenFont", _compat.openFont);
        Find(_compat.module, "TTF_CloseFont", _compat.closeFont);
        Find(_compat.module, "TTF_RenderText_Blended", _compat.render);
    }
    void TearDown() override {
        if (_compat.module) {
            dlclose(_compat.module);
        }
    }

    Compat _compat;
};

// each file as the library loads it and as load does, errors and all
void ExpectLoadedAsTheLibrary(SDL_Surface* (*load)(const char*), const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        // The real library loads first, and its error is taken before the module's call, so each
        // error belongs to its own loader. SDL_FreeSurface accepts null, so a refused file needs
        // no branch.
        SDL_Surface* expected = IMG_Load(file.c_str());
        const std::string expectedError = expected ? "" : TakeError();
        SDL_Surface* actual = load(file.c_str());
        const std::string actualError = actual ? "" : TakeError();
        ExpectSame(expected, actual, file);
        EXPECT_EQ(expectedError, actualError) << file;
        SDL_FreeSurface(expected);
        SDL_FreeSurface(actual);
    }
}

std::vector<std::string> Fixtures() {
    // Besides the game's pictures, the list holds fixtures of several PNG kinds, a truncated file,
    // a missing file and the text map, which is no picture, so the error paths are compared too.
    const std::string fixtures = std::string(TRAVOLK_SOURCE_DIR) + "/tests/fixtures/";
    const std::string pictures = std::string(TRAVOLK_SOURCE_DIR) + "/res/gfx/";
    return {
        pictures + "map4.png",
        pictures + "bit.png",
        fixtures + "rgb.png",
        fixtures + "grey.png",
        fixtures + "greyalpha.png",
        fixtures + "palette.png",
        fixtures + "keyed.png",
        fixtures + "deep.png",
        fixtures + "truncated.png",
        fixtures + "missing.png",
        std::string(TRAVOLK_SOURCE_DIR) + "/res/txt/map",
    };
}

// A PNG file written by libpng: 7 x 5 pixels of varied samples, of a colour type and depth,
// each row filtered by filter (PNG_FILTER_*), with a palette of 16 colours and
// transparency (tRNS: alphas of the palette, or a colour) where given.
struct Written {
    // name is the file name without .png; alphas are the palette's alphas for tRNS; key is a
    // colour key, used only when alphas is empty.
    const char* name;
    int type;
    int depth;
    int filter;
    std::vector<png_byte> alphas;
    png_color_16 key;
    bool interlaced;
};

std::string Write(const std::string& folder, const Written& picture) {
    const int width = 7, height = 5;
    const std::string path = folder + "/" + picture.name + ".png";
    FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, picture.depth, picture.type,
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, picture.filter);
    std::vector<png_color> colours;
    for (int i = 0; i < 16; ++i) {
        colours.push_back({static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 9), static_cast<png_byte>(i * 7)});
    }
    if (picture.type == PNG_COLOR_TYPE_PALETTE) {
        // A palette gets 1 << depth colours, up to 16: 4 for depth 2, and 16 for depths 4 and 8.
        png_set_PLTE(png, info, colours.data(), 1 << std::min(picture.depth, 4));
    }
    if (!picture.alphas.empty()) {
        // For palette2-alpha, the three alphas cover indices 0 to 2, and later indices stay
        // opaque, as PNG defines.
        png_set_tRNS(png, info, picture.alphas.data(), static_cast<int>(picture.alphas.size()), nullptr);
    } else if (picture.key.red || picture.key.green || picture.key.blue) {
        png_color_16 key = picture.key;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    // Row bytes follow depth and type: grey1's seven one-bit pixels fit in 1 byte, while rgba16's
    // seven pixels take 7 × 8 = 56.
    const size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(rowBytes));
    for (int y = 0; y < height; ++y) {
        for (size_t x = 0; x < rowBytes; ++x) {
            // any bytes, but a palette's indices within its colours
            const int value = static_cast<int>(x * 37 + y * 101 + x * y * 13);
            // Only depth 8 needs % 16. A packed index at depth 2 or 4 is below 4 or 16, which the
            // palette already covers.
            rows[y][x] = static_cast<png_byte>(picture.type == PNG_COLOR_TYPE_PALETTE && picture.depth == 8 ? value % 16 : value);
        }
    }
    // png_write_image takes one pointer per row, so the rows must outlive the call.
    std::vector<png_bytep> pointers;
    for (auto& row : rows) {
        pointers.push_back(row.data());
    }
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return path;
}

TEST_F(CompatTest, PicturesAndTheirErrorsAreTheLibrarys) {
    ExpectLoadedAsTheLibrary(_compat.load, Fixtures());
}

// The browser's reader, libspng's: every colour type, depth and filter, colour keys
// and a palette's alphas; an interlaced picture it refuses, as it says.
TEST(CompatSpngTest, PicturesAndTheirErrorsAreTheLibrarys) {
    void* module = dlopen(TRAVOLK_SPNG_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    SDL_Surface* (*load)(const char*) = nullptr;
    Find(module, "IMG_Load", load);
    const TempDir folder;
    std::vector<std::string> files = Fixtures();
    // Together these cover grey depths 1, 4 and 16, palettes of depth 2, 4 and 8 with alphas,
    // keyed RGB at 8 and 16 bits, 16-bit grey-alpha and RGBA, and each filter.
    const Written written[] = {
        {"grey1", PNG_COLOR_TYPE_GRAY, 1, PNG_FILTER_NONE, {}, {}, false},
        {"grey4", PNG_COLOR_TYPE_GRAY, 4, PNG_FILTER_SUB, {}, {}, false},
        {"grey16", PNG_COLOR_TYPE_GRAY, 16, PNG_FILTER_UP, {}, {}, false},
        {"palette2-alpha", PNG_COLOR_TYPE_PALETTE, 2, PNG_FILTER_AVG, {0, 128, 255}, {}, false},
        {"palette4-keyed", PNG_COLOR_TYPE_PALETTE, 4, PNG_FILTER_PAETH, {255, 0, 255}, {}, false},
        {"palette8-alpha", PNG_COLOR_TYPE_PALETTE, 8, PNG_ALL_FILTERS, {9, 255, 0}, {}, false},
        {"rgb-keyed", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_PAETH, {}, {0, 40, 77, 101, 0}, false},
        {"rgb16-keyed", PNG_COLOR_TYPE_RGB, 16, PNG_FILTER_AVG, {}, {0, 0x1234, 0x5678, 0x9abc, 0}, false},
        {"greyalpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, PNG_FILTER_SUB, {}, {}, false},
        {"rgba16", PNG_COLOR_TYPE_RGBA, 16, PNG_ALL_FILTERS, {}, {}, false},
    };
    for (const Written& picture : written) {
        files.push_back(Write(folder.Path().string(), picture));
    }
    ExpectLoadedAsTheLibrary(load, files);

    // Only the module is asked here: it must refuse the interlaced picture with exactly this
    // error.
    const std::string interlaced = Write(folder.Path().string(), {"interlaced", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_NONE, {}, {}, true});
    EXPECT_EQ(nullptr, load(interlaced.c_str()));
    EXPECT_EQ("Error reading the PNG file.", TakeError());
    // This test opened its own module, so it closes it.
    dlclose(module);
}

TEST_F(CompatTest, GlyphsAndTheirErrorsAreTheLibrarys) {
    // Each library keeps its own start-up, so both must be started.
    ASSERT_EQ(0, TTF_Init());
    ASSERT_EQ(0, _compat.ttfInit());
    const std::string fontPath = std::string(TRAVOLK_BUILD_DIR) + "/res/fnt/libsans.ttf";
    for (const std::string& file :
         {std::string("missing.ttf"), std::string(TRAVOLK_SOURCE_DIR) + "/res/txt/map"}) {
        EXPECT_EQ(nullptr, TTF_OpenFont(file.c_str(), 40));
        const std::string expectedError = TakeError();
        EXPECT_EQ(nullptr, _compat.openFont(file.c_str(), 40));
        EXPECT_EQ(expectedError, TakeError()) << file;
    }
    TTF_Font* real = TTF_OpenFont(fontPath.c_str(), 40);
    TTF_Font* own = _compat.openFont(fontPath.c_str(), 40);
    ASSERT_NE(real, nullptr);
    ASSERT_NE(own, nullptr);
    const SDL_Color colours[] = {{255, 255, 255, 0}, {12, 200, 99, 0}};
    // The RenderText call reads bytes as Latin-1, so \xe9 is one character. With the empty text
    // and each byte from 1 to 255 on its own, every single character is compared. Byte 0 is left
    // out, since it would end the C string.
    std::vector<std::string> texts = {"", "Travolk", "AVAWATa Ty", "\xe9t\xe9"};
    for (int c = 1; c < 256; ++c) {
        texts.push_back(std::string(1, static_cast<char>(c)));
    }
    for (const SDL_Color& colour : colours) {
        for (const std::string& text : texts) {
            SDL_Surface* expected = TTF_RenderText_Blended(real, text.c_str(), colour);
            const std::string expectedError = expected ? "" : TakeError();
            SDL_Surface* actual = _compat.render(own, text.c_str(), colour);
            const std::string actualError = actual ? "" : TakeError();
            ExpectSame(expected, actual, "text \"" + text + "\"");
            EXPECT_EQ(expectedError, actualError) << text;
            SDL_FreeSurface(expected);
            SDL_FreeSurface(actual);
        }
    }
    // Each font is closed by the library that opened it, then each library is shut down.
    TTF_CloseFont(real);
    _compat.closeFont(own);
    _compat.ttfQuit();
    TTF_Quit();
}

} // namespace
