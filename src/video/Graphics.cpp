/*
 * Loads the game's pictures and font glyphs into GL textures and owns every record made.
 * CreateTexture pads each surface to power-of-two sides, keeps a copy of its pixels in _pixels and
 * uploads it, so ReloadTextures can rebuild the GL textures after a context change without
 * touching the records. Records replaced by a later load move to _replaced rather than being
 * freed, and UnloadGraphics deletes all three sets. LoadGraphics(part) needs its parts in order
 * from 0: part 0 resets the failure flag, and the first glyph part opens the font that the later
 * ones use.
 */
#include "video/Graphics.h"

#include "core/Log.h"
#include "platform/Gpu.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

std::map<GFX, Texture*> Graphics::_gfx;
Texture* Graphics::_fonts[FONT_COUNT * GLYPHS_PER_FONT] = {};
std::map<Texture*, Graphics::Pixels> Graphics::_pixels;
std::vector<Texture*> Graphics::_replaced;
bool Graphics::_loaded = false;
bool Graphics::_loadFailed = false;
TTF_Font* Graphics::_loadingFont = nullptr;

static const char* const PICTURE_FILES[Graphics::PICTURE_COUNT] = {"bit.png", "zop.png", "map4.png",
                                                                   "unicorn.png"};
static const char* const FONT_FILE = "libsans.ttf";
static_assert(Graphics::PICTURE_COUNT == GFX_ENEMY + 1, "a file for each picture");
static_assert(Graphics::GLYPHS_PER_FONT % Graphics::GLYPH_PARTS == 0, "the glyphs in equal parts");

// Smallest power of two not below size: 448 gives 512, 28 gives 32, and any size of 1 or less
// gives 1.
static int PowerOfTwoAtLeast(int size) {
    int power = 1;
    while (power < size) {
        power *= 2;
    }
    return power;
}

Texture* Graphics::CreateTexture(SDL_Surface* surface, int tag) {
    if (!surface) {
        return nullptr;
    }
    // copy pixels together with their alpha instead of blending them in the enlargement
    if (SDL_SetAlpha(surface, 0, 255) < 0) {
        Log::SdlError("Could not set surface alpha properties");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    Texture* texture = new Texture();
    texture->tag = tag;
    const int bytesPerPixel = surface->format->BytesPerPixel;
    const int width = surface->w;
    const int height = surface->h;
    // maxU and maxV mark where the image ends inside the padded texture; a 28-pixel-wide image in
    // a 32-wide texture gives maxU 0.875.
    const int textureWidth = PowerOfTwoAtLeast(width);
    const int textureHeight = PowerOfTwoAtLeast(height);
    texture->width = static_cast<float>(width);
    texture->height = static_cast<float>(height);
    texture->maxU = static_cast<float>(width) / static_cast<float>(textureWidth);
    texture->maxV = static_cast<float>(height) / static_cast<float>(textureHeight);
    // Only 24- and 32-bit surfaces are taken; the record already made is deleted and the surface
    // freed.
    if (bytesPerPixel != 3 && bytesPerPixel != 4) {
        Log::Error("Corrupt image");
        SDL_FreeSurface(surface);
        delete texture;
        return nullptr;
    }
    texture->alpha = bytesPerPixel == 4;
    if (width != textureWidth || height != textureHeight) {
        // EnlargeToPowerOfTwo frees the old surface either way, so on failure only the record is
        // left to delete.
        surface = EnlargeToPowerOfTwo(surface, textureWidth, textureHeight);
        if (!surface) {
            delete texture;
            return nullptr;
        }
    }
    // operator[] creates the entry keyed by the new record; DeleteTexture erases it again.
    Pixels& pixels = _pixels[texture];
    pixels.width = textureWidth;
    pixels.height = textureHeight;
    pixels.bytesPerPixel = bytesPerPixel;
    const uint8_t* bytes = static_cast<const uint8_t*>(surface->pixels);
    // Pitch times the padded height: the whole surface as stored, row padding included.
    pixels.data.assign(bytes, bytes + static_cast<size_t>(surface->pitch) * textureHeight);
    Upload(texture, pixels);
    SDL_FreeSurface(surface);
    return texture;
}

// Copies the image into the top-left corner of a new surface of the given size; frees the
// image either way. Null when the new surface cannot be made.
SDL_Surface* Graphics::EnlargeToPowerOfTwo(SDL_Surface* image, int width, int height) {
    const SDL_PixelFormat* format = image->format;
    SDL_Surface* enlarged = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, format->BytesPerPixel * 8,
                                                 format->Rmask, format->Gmask, format->Bmask, format->Amask);
    if (!enlarged) {
        Log::SdlError("Could not create texture surface");
        SDL_FreeSurface(image);
        return nullptr;
    }
    SDL_BlitSurface(image, nullptr, enlarged, nullptr);
    SDL_FreeSurface(image);
    return enlarged;
}

void Graphics::Upload(Texture* texture, const Pixels& pixels) {
    texture->id =
        Gpu::MakeTexture(pixels.width, pixels.height, pixels.bytesPerPixel, pixels.data.data(), true);
}

SDL_Surface* Graphics::LoadImage(std::string name) {
    const std::string path = "res/gfx/" + name;
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("Failed to load " + path + Log::SdlReason());
    }
    return surface;
}

// Parts 0 to 3 load one picture each, and only part 3 checks them all; parts 4 to 7 are the glyph
// quarters, so part 5 loads characters 32 to 63. Once the last part succeeds, _loaded makes every
// later call answer true at once until UnloadGraphics.
bool Graphics::LoadGraphics(int part) {
    if (_loaded) {
        return true;
    }
    // Part 0 starts a new attempt, clearing a failure left by an earlier one.
    if (part == 0) {
        Log::Line("Loading graphics");
        _loadFailed = false;
    }
    if (_loadFailed) {
        return false;
    }
    if (part < PICTURE_COUNT) {
        LoadPicture(part);
        _loadFailed = part == PICTURE_COUNT - 1 && !AllPicturesLoaded();
    } else {
        _loadFailed = !LoadGlyphs(part - PICTURE_COUNT);
        _loaded = !_loadFailed && part == LOAD_PARTS - 1;
    }
    return !_loadFailed;
}

bool Graphics::LoadGraphics() {
    for (int part = 0; part < LOAD_PARTS; ++part) {
        if (!LoadGraphics(part)) {
            return false;
        }
    }
    return true;
}

void Graphics::LoadPicture(int id) {
    // operator[] makes the identifier's entry even when the picture fails, so AllPicturesLoaded
    // sees it as null.
    Replace(_gfx[static_cast<GFX>(id)], CreateTexture(LoadImage(PICTURE_FILES[id]), 1));
}

// Loads all four pictures, whatever fails, then reports the first identifier without one.
bool Graphics::LoadPictures() {
    for (int id = 0; id < PICTURE_COUNT; ++id) {
        LoadPicture(id);
    }
    return AllPicturesLoaded();
}

bool Graphics::AllPicturesLoaded() {
    // The map is ordered by identifier, so the lowest one without a texture is the one logged.
    for (const auto& entry : _gfx) {
        if (!entry.second) {
            Log::Error("Texture " + std::to_string(entry.first) + " not loaded");
            return false;
        }
    }
    return true;
}

// The font opened by the first part and closed by the last.
bool Graphics::LoadGlyphs(int part) {
    // A font that fails to open makes this part false, and LoadGraphics then refuses the later
    // parts, which would use the null font.
    if (part == 0) {
        _loadingFont = OpenFont(FONT_FILE);
        if (!_loadingFont) {
            return false;
        }
    }
    const int perPart = GLYPHS_PER_FONT / GLYPH_PARTS;
    LoadFontTextures(FONT_SANS, _loadingFont, part * perPart, (part + 1) * perPart);
    if (part == GLYPH_PARTS - 1) {
        TTF_CloseFont(_loadingFont);
        _loadingFont = nullptr;
    }
    return true;
}

// An entity made before a second load still holds the record it replaces, so the old
// record stays valid, texture and all, until UnloadGraphics.
void Graphics::Replace(Texture*& slot, Texture* texture) {
    if (slot) {
        _replaced.push_back(slot);
    }
    slot = texture;
}

// find, unlike operator[], adds no null entry for an unknown identifier.
Texture* Graphics::GetTexture(GFX id) {
    const auto entry = _gfx.find(id);
    return entry == _gfx.end() ? nullptr : entry->second;
}

void Graphics::UnloadGraphics() {
    Log::Line("Unloading graphics");
    Log::Line("Deleting textures");
    for (auto& entry : _gfx) {
        DeleteTexture(entry.second);
    }
    _gfx.clear();
    for (Texture* texture : _replaced) {
        DeleteTexture(texture);
    }
    _replaced.clear();
    Log::Line("Deleting font textures");
    // Each slot is nulled so GetChar answers null until the glyphs load again.
    for (Texture*& glyph : _fonts) {
        DeleteTexture(glyph);
        glyph = nullptr;
    }
    // The font is still open here only when loading stopped between glyph parts.
    if (_loadingFont) {
        TTF_CloseFont(_loadingFont);
        _loadingFont = nullptr;
    }
    // _loadFailed is left as it is; the next part 0 clears it.
    _loaded = false;
    Log::Line("Graphics unloaded");
}

void Graphics::DeleteTexture(Texture* texture) {
    if (!texture) {
        return;
    }
    Gpu::DeleteTexture(texture->id);
    // Erasing the pixels keeps ReloadTextures from uploading into a freed record.
    _pixels.erase(texture);
    delete texture;
}

TTF_Font* Graphics::OpenFont(const std::string& name) {
    const std::string path = "res/fnt/" + name;
    TTF_Font* ttf = TTF_OpenFont(path.c_str(), FONT_POINTS);
    if (!ttf) {
        Log::SdlError("Could not open font");
    }
    return ttf;
}

bool Graphics::LoadTTFFont(std::string name) {
    TTF_Font* ttf = OpenFont(name);
    if (!ttf) {
        return false;
    }
    // All glyphs in one call, so the font can be closed right after.
    LoadFontTextures(FONT_SANS, ttf);
    TTF_CloseFont(ttf);
    return true;
}

void Graphics::LoadFontTextures(Font font, TTF_Font* ttf, int first, int end) {
    if (font < 0 || font >= FONT_COUNT) {
        return;
    }
    for (int c = first; c < end; ++c) {
        SDL_Surface* surface = GenerateCharacter(static_cast<char>(c), ttf);
        if (!surface) {
            continue;
        }
        // Each font owns a block of GLYPHS_PER_FONT slots indexed by character code.
        Texture*& slot = _fonts[font * GLYPHS_PER_FONT + c];
        Replace(slot, CreateTexture(surface, 1));
        // A texture that fails still replaces the old glyph, leaving the slot null.
        if (!slot) {
            Log::Error("Could not load letter " + std::to_string(c));
        }
    }
}

SDL_Surface* Graphics::GenerateCharacter(char c, TTF_Font* ttf) {
    // TTF_RenderText_Blended takes a string, so the character becomes a one-character C string.
    const char text[2] = {c, '\0'};
    SDL_Color white;
    white.r = 255;
    white.g = 255;
    white.b = 255;
    white.unused = 0;
    SDL_Surface* surface = TTF_RenderText_Blended(ttf, text, white);
    if (!surface) {
        // the character itself, also the zero byte, as the line has always shown it
        Log::Line("Failed to generate character " + std::string(1, c) + Log::SdlReason());
    }
    return surface;
}

Texture* Graphics::GetChar(int font, char c) {
    // Where char is signed, codes above 127 are negative and are rejected here rather than
    // indexing before the array.
    if (font < 0 || font >= FONT_COUNT || c < 0) {
        return nullptr;
    }
    return _fonts[font * GLYPHS_PER_FONT + c];
}

void Graphics::ReloadTextures() {
    // Each upload overwrites the record's id in place, so the pointers entities hold stay valid.
    for (auto& entry : _pixels) {
        Upload(entry.first, entry.second);
    }
}
