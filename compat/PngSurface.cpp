/*
 * Builds the empty surfaces that the PNG readers decode into, then fills their palettes. Create
 * sets byte masks with red in the lowest byte, except for palette pictures, and turns a colour key
 * into a pixel value. CopyPalette runs after the surface exists, giving grey pictures a 256-level
 * ramp and other pictures the file's colours.
 */
#include "PngSurface.h"

#include <algorithm>

#if SDL_BYTEORDER != SDL_LIL_ENDIAN
#error "The masks below are written for little-endian machines"
#endif

namespace PngSurface {

SDL_Surface* Create(int width, int height, int colourType, int channels, int key, const Uint8 keyColour[3]) {
    // bytes in the file's order: red first
    Uint32 masks[4] = {0, 0, 0, 0};
    if (colourType != PALETTE) {
        masks[0] = 0x000000FF;
        masks[1] = 0x0000FF00;
        masks[2] = 0x00FF0000;
        // Only four channels get an alpha mask; three channels give a 24-bit surface with no
        // alpha.
        masks[3] = channels == 4 ? 0xFF000000 : 0;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 8 * channels, masks[0], masks[1], masks[2], masks[3]);
    if (surface && key != -1) {
        if (colourType != PALETTE) {
            // A palette's key is already an index; other types map keyColour to this format's
            // pixel value.
            key = SDL_MapRGB(surface->format, keyColour[0], keyColour[1], keyColour[2]);
        }
        SDL_SetColorKey(surface, SDL_SRCCOLORKEY, key);
    }
    return surface;
}

void CopyPalette(SDL_Surface* surface, int colourType, const std::vector<SDL_Color>& colours) {
    SDL_Palette* palette = surface->format->palette;
    // Surfaces of 24 or 32 bits have no palette, so there is nothing to fill.
    if (!palette) {
        return;
    }
    if (colourType == GREY) {
        palette->ncolors = 256;
        for (int i = 0; i < 256; ++i) {
            palette->colors[i].r = palette->colors[i].g = palette->colors[i].b = static_cast<Uint8>(i);
        }
        return;
    }
    if (!colours.empty()) {
        // a picture's palette holds at most the surface's 256 colours; more would be a broken file
        palette->ncolors = std::min(palette->ncolors, static_cast<int>(colours.size()));
        // For example, 16 file colours on a 256-entry palette leave ncolors at 16.
        for (int i = 0; i < palette->ncolors; ++i) {
            palette->colors[i].r = colours[i].r;
            palette->colors[i].g = colours[i].g;
            palette->colors[i].b = colours[i].b;
        }
    }
}

} // namespace PngSurface
