#pragma once

// The glyph sheet: the glyphs of one font at one size, drawn at build time with FreeType
// (tools/glyphs), for the browser build, which draws text from it and carries no FreeType.
// A line "travolk glyphs POINTS\n", then, deflated with zlib, for each of the characters 0
// to 127: its width and height as two little-endian 16-bit numbers, then its surface's
// alpha, a byte a pixel, rows top first; a character that has no glyph has width 0, and
// after its height the length of the error text it gave (16 bits) and the text.
#include <cstdint>
#include <string>

namespace GlyphSheet {
const int CHARACTERS = 128;

inline std::string Header(int points) {
    return "travolk glyphs " + std::to_string(points) + "\n";
}

// the sheet's name beside a font's file: its extension made ".glyphs"
inline std::string PathFor(const std::string& font) {
    const size_t dot = font.rfind('.');
    const size_t slash = font.rfind('/');
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (extension ? font.substr(0, dot) : font) + ".glyphs";
}
} // namespace GlyphSheet
