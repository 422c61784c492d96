/*
 * Makes pictures for tests. It builds SDL surfaces filled from a colour function, builds PNG file
 * bytes of one colour through PngWriter, and names the first difference between two surfaces.
 * Surface picks channel masks by host byte order so that pixel bytes lie in memory as R, G, B and
 * then A. Png repeats one encoded pixel over the image and, for the palette type, hands the colour
 * over as a one-entry palette. Difference checks properties from the coarsest to the finest and
 * returns at the first that differs.
 */
#include "support/Pictures.h"

#include "video/PngWriter.h"

#include <cstring>
#include <vector>

SDL_Surface* Pictures::Surface(int width, int height, int bytesPerPixel, const Colour& colour) {
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    Uint32 masks[4];
    if (bytesPerPixel == 4) {
        // On a little-endian host, the low byte of a pixel value comes first in memory. Red
        // therefore takes mask 0x000000FF there, and 0xFF000000 on a big-endian host.
        masks[0] = little ? 0x000000FF : 0xFF000000;
        masks[1] = little ? 0x0000FF00 : 0x00FF0000;
        masks[2] = little ? 0x00FF0000 : 0x0000FF00;
        masks[3] = little ? 0xFF000000 : 0x000000FF;
    } else {
        masks[0] = little ? 0x0000FF : 0xFF0000;
        // With 3 bytes, green is the middle byte in either byte order, and there is no alpha mask.
        masks[1] = 0x00FF00;
        masks[2] = little ? 0xFF0000 : 0x0000FF;
        masks[3] = 0;
    }
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, bytesPerPixel * 8, masks[0],
                                                masks[1], masks[2], masks[3]);
    for (int y = 0; y < height; ++y) {
        // Rows are reached through pitch, which may be larger than width times bytes per pixel.
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const uint32_t rgba = colour(x, y);
            for (int channel = 0; channel < bytesPerPixel; ++channel) {
                // Channel k takes bits 24 - 8k. For 0x11223344 that gives 0x11, 0x22, 0x33 and,
                // with 4 bytes, 0x44. With 3 bytes the alpha byte is dropped.
                row[x * bytesPerPixel + channel] = static_cast<Uint8>(rgba >> (24 - 8 * channel));
            }
        }
    }
    // The surface comes from SDL_CreateRGBSurface, so the caller has to free it with
    // SDL_FreeSurface.
    return surface;
}

std::string Pictures::Png(int width, int height, PngType type, uint32_t rgba) {
    // A char keeps only the low 8 bits, so each shift isolates one channel byte.
    const char red = static_cast<char>(rgba >> 24);
    const char green = static_cast<char>(rgba >> 16);
    const char blue = static_cast<char>(rgba >> 8);
    std::string pixel;
    switch (type) {
    case PNG_GREY:
        // Grey uses the red byte alone as its level.
        pixel = {red};
        break;
    case PNG_RGB:
        pixel = {red, green, blue};
        break;
    case PNG_PALETTE:
        // Every pixel is index 0. The single palette entry built in the call below holds the
        // colour.
        pixel = {0};
        break;
    case PNG_RGBA:
        pixel = {red, green, blue, static_cast<char>(rgba)};
        break;
    }
    std::string rows;
    for (int i = 0; i < width * height; ++i) {
        rows += pixel;
    }
    // The enum values 0, 2, 3 and 6 are the PNG colour type numbers, so they pass over by a cast.
    return PngWriter::Encode(width, height, static_cast<PngWriter::ColourType>(type), rows,
                             type == PNG_PALETTE ? std::string{red, green, blue} : "");
}

std::string Pictures::Difference(const SDL_Surface* expected, const SDL_Surface* actual) {
    if (!expected || !actual) {
        // Two nulls count as equal; otherwise the message tells which side is missing.
        return expected == actual ? "" : expected ? "no surface" : "a surface where none was expected";
    }
    const SDL_PixelFormat& e = *expected->format;
    const SDL_PixelFormat& a = *actual->format;
    // Pitch has to match as well, because rows are addressed by it below.
    if (expected->w != actual->w || expected->h != actual->h || expected->pitch != actual->pitch) {
        return "size or pitch";
    }
    if (e.BitsPerPixel != a.BitsPerPixel || e.Rmask != a.Rmask || e.Gmask != a.Gmask || e.Bmask != a.Bmask ||
        e.Amask != a.Amask) {
        return "format";
    }
    if ((expected->flags & SDL_SRCCOLORKEY) != (actual->flags & SDL_SRCCOLORKEY) ||
        e.colorkey != a.colorkey) {
        return "colour key";
    }
    if ((e.palette == nullptr) != (a.palette == nullptr) ||
        (e.palette &&
         (e.palette->ncolors != a.palette->ncolors ||
          std::memcmp(e.palette->colors, a.palette->colors, e.palette->ncolors * sizeof(SDL_Color))))) {
        return "palette";
    }
    // Only the pixel bytes of each row are compared, so the padding up to pitch is ignored.
    const int rowBytes = expected->w * e.BytesPerPixel;
    for (int y = 0; y < expected->h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(expected->pixels) + y * expected->pitch,
                        static_cast<const Uint8*>(actual->pixels) + y * actual->pitch, rowBytes) != 0) {
            return "pixels of row " + std::to_string(y);
        }
    }
    return "";
}
