#pragma once

// A reader of PNG pictures, chosen by the build: libpng's (PngReaderLibpng.cpp, the Windows
// build's) or libspng's (PngReaderSpng.cpp, the browser's). Each gives the surfaces
// SDL_image 1.2 makes (PngSurface) and its error text.
#include <SDL.h>

namespace PngReader {

// The picture at source's position in a new surface; null, with the error text in *error,
// where it cannot be read.
SDL_Surface* Read(SDL_RWops* source, const char** error);

} // namespace PngReader
