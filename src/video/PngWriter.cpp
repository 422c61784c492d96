/*
 * Saves an RGBA image as a PNG file, writing nothing and answering false when encoding yields
 * nothing.
 */
#include "video/PngWriter.h"

#include "core/Files.h"

bool PngWriter::Write(const Image& image, const std::string& path) {
    const std::string rows(image.rgba.begin(), image.rgba.end());
    const std::string png = Encode(image.width, image.height, RGBA, rows);
    return !png.empty() && Files::Write(path, png);
}
