// SDL_image's reader of PNG pictures, with libpng, as the library reads them (the Windows
// build's).
#include "PngReader.h"
#include "PngSurface.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <vector>

// Reads what libpng asks for; a file that ends early is an error, not uninitialised data.
static void ReadFromSource(png_structp png, png_bytep area, png_size_t size) {
    SDL_RWops* source = static_cast<SDL_RWops*>(png_get_io_ptr(png));
    if (SDL_RWread(source, area, size, 1) != 1) {
        png_error(png, "Read error");
    }
}

// Eight-bit colour with alpha expanded as the library does; returns the colour key to
// set, or -1 for none.
static int ChooseTransforms(png_structp png, png_infop info) {
    const int colourType = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    if (colourType == PNG_COLOR_TYPE_GRAY) {
        png_set_expand(png);
    }
    int key = -1;
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_bytep alphas = nullptr;
        int count = 0;
        png_color_16p value = nullptr;
        png_get_tRNS(png, info, &alphas, &count, &value);
        if (colourType != PNG_COLOR_TYPE_PALETTE) {
            key = 0; // mapped once the surface exists
        } else {
            // one fully transparent index becomes a colour key, anything else alpha
            int transparent = -1;
            int i = 0;
            for (; i < count; ++i) {
                if (alphas[i] == 0 && transparent < 0) {
                    transparent = i;
                } else if (alphas[i] != 255) {
                    break;
                }
            }
            if (i == count) {
                key = transparent;
            } else {
                png_set_expand(png);
            }
        }
    }
    if (colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_read_update_info(png, info);
    return key;
}

static SDL_Surface* CreateSurface(png_structp png, png_infop info, int key) {
    Uint8 keyColour[3] = {0, 0, 0};
    if (key != -1 && png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
        png_bytep alphas = nullptr;
        int count = 0;
        png_color_16p value = nullptr;
        png_get_tRNS(png, info, &alphas, &count, &value);
        keyColour[0] = static_cast<Uint8>(value->red);
        keyColour[1] = static_cast<Uint8>(value->green);
        keyColour[2] = static_cast<Uint8>(value->blue);
    }
    return PngSurface::Create(static_cast<int>(png_get_image_width(png, info)),
                              static_cast<int>(png_get_image_height(png, info)), png_get_color_type(png, info),
                              png_get_channels(png, info), key, keyColour);
}

static std::vector<SDL_Color> Colours(png_structp png, png_infop info) {
    png_colorp colours = nullptr;
    int count = 0;
    std::vector<SDL_Color> palette;
    if (png_get_PLTE(png, info, &colours, &count)) {
        for (int i = 0; i < count; ++i) {
            palette.push_back({colours[i].red, colours[i].green, colours[i].blue, 0});
        }
    }
    return palette;
}

// Returns the error text, or null when the picture was read. libpng leaves by longjmp on
// an error, so nothing here may own C++ objects with destructors across the jump; the row
// table lives in the caller.
static const char* Decode(png_structp png, png_infop info, SDL_Surface** surface,
                          std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) {
        return "Error reading the PNG file.";
    }
    png_read_info(png, info);
    const int key = ChooseTransforms(png, info);
    *surface = CreateSurface(png, info, key);
    if (!*surface) {
        return "Out of memory";
    }
    rows.resize((*surface)->h);
    for (int row = 0; row < (*surface)->h; ++row) {
        rows[row] = static_cast<png_bytep>((*surface)->pixels) + row * (*surface)->pitch;
    }
    png_read_image(png, rows.data());
    PngSurface::CopyPalette(*surface, png_get_color_type(png, info), Colours(png, info));
    return nullptr;
}

SDL_Surface* PngReader::Read(SDL_RWops* source, const char** error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *error = "Couldn't allocate memory for PNG file or incompatible PNG dll";
        return nullptr;
    }
    png_set_read_fn(png, source, ReadFromSource);
    SDL_Surface* surface = nullptr;
    std::vector<png_bytep> rows;
    *error = Decode(png, info, &surface, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (*error) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}
