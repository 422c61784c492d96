// The part of SDL_image 1.2 that the game uses, for PNG pictures only: IMG_Init, IMG_Quit,
// IMG_Load and IMG_Load_RW, giving the same surfaces (formats, masks, colour keys,
// palettes) and the same error texts as the library, with a PNG reader chosen by the build
// (PngReader). Built where SDL_image itself is not at hand, the Windows and browser builds;
// a test compares it with the library on Linux.
#include "PngReader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

static int initialized = 0;

extern "C" {

int IMG_Init(int flags) {
    if (flags & IMG_INIT_PNG) {
        initialized |= IMG_INIT_PNG;
    }
    return initialized;
}

void IMG_Quit(void) {
    initialized = 0;
}

int IMG_isPNG(SDL_RWops* source) {
    if (!source) {
        return 0;
    }
    const int start = SDL_RWtell(source);
    unsigned char magic[4];
    const bool png = SDL_RWread(source, magic, sizeof magic, 1) == 1 && std::memcmp(magic, "\x89PNG", 4) == 0;
    SDL_RWseek(source, start, RW_SEEK_SET);
    return png ? 1 : 0;
}

SDL_Surface* IMG_LoadPNG_RW(SDL_RWops* source) {
    if (!source) {
        return nullptr;
    }
    const int start = SDL_RWtell(source);
    const char* error = nullptr;
    SDL_Surface* surface = PngReader::Read(source, &error);
    if (!surface) {
        SDL_RWseek(source, start, RW_SEEK_SET);
        IMG_SetError("%s", error);
    }
    return surface;
}

SDL_Surface* IMG_LoadTyped_RW(SDL_RWops* source, int freesrc, char*) {
    if (!source) {
        IMG_SetError("Passed a NULL data source");
        return nullptr;
    }
    if (SDL_RWseek(source, 0, RW_SEEK_CUR) < 0) {
        IMG_SetError("Can't seek in this data source");
        if (freesrc) {
            SDL_RWclose(source);
        }
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    const bool png = IMG_isPNG(source);
    if (png) {
        surface = IMG_LoadPNG_RW(source);
    }
    if (freesrc) {
        SDL_RWclose(source);
    }
    if (!png) {
        IMG_SetError("Unsupported image format");
    }
    return surface;
}

SDL_Surface* IMG_Load_RW(SDL_RWops* source, int freesrc) {
    return IMG_LoadTyped_RW(source, freesrc, nullptr);
}

SDL_Surface* IMG_Load(const char* file) {
    SDL_RWops* source = SDL_RWFromFile(file, "rb");
    if (!source) {
        return nullptr; // SDL has said why
    }
    return IMG_LoadTyped_RW(source, 1, nullptr);
}
}
