// The browser's PNG reader (libspng's) on arbitrary bytes, under the sanitizers: whatever
// it makes of them is a surface of its own or a refusal. Where SDL_image (libpng) reads
// the same bytes too, the two surfaces must be the same. The library is asked only about
// what the reader took: a file that it refuses may declare sides that libpng would try to
// allocate.
#include "PngReader.h"
#include "support/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* error = nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!source) {
        return 0; // sdl12-compat gives no source of no bytes, which IMG_LoadPNG_RW refuses
    }
    SDL_Surface* surface = PngReader::Read(source, &error);
    SDL_RWclose(source);
    if (!surface) {
        return 0;
    }
    SDL_Surface* reference = IMG_Load_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    if (reference) {
        const std::string difference = Pictures::Difference(reference, surface);
        if (!difference.empty()) {
            std::fprintf(stderr, "libspng's surface differs from libpng's: %s\n", difference.c_str());
            std::abort();
        }
    }
    SDL_FreeSurface(reference);
    SDL_FreeSurface(surface);
    return 0;
}
