#pragma once

// The surface SDL_image 1.2 makes of a PNG picture, for the project's two readers of PNG
// files (PngReaderLibpng.cpp, PngReaderSpng.cpp).
#include <SDL.h>

#include <vector>

namespace PngSurface {

// a picture's colour type, as the PNG format numbers them
enum ColourType { GREY = 0, RGB = 2, PALETTE = 3, GREY_ALPHA = 4, RGB_ALPHA = 6 };

// An empty surface for a picture of colourType and channels (8-bit bytes a pixel), as its
// reader's transforms left it. key: the colour key, a palette's index; for another colour
// type any number but -1, the key's colour then keyColour (red, green, blue); -1: none.
SDL_Surface* Create(int width, int height, int colourType, int channels, int key, const Uint8 keyColour[3]);

// the surface's palette, where it has one: a grey ramp for a grey picture, else colours
void CopyPalette(SDL_Surface* surface, int colourType, const std::vector<SDL_Color>& colours);

} // namespace PngSurface
