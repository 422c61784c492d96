// The browser's PNG writer, built here beside libpng, which reads back what it wrote.
#include "video/PngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <utility>

// the picture's pixels as RGBA, as libpng reads them; empty when it refuses the file
static std::string Decoded(const std::string& png, int& width, int& height) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return "";
    }
    image.format = PNG_FORMAT_RGBA;
    std::string pixels(PNG_IMAGE_SIZE(image), '\0');
    if (!png_image_finish_read(&image, nullptr, &pixels[0], 0, nullptr)) {
        return "";
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

// A palette picture and a truecolour one over two stored blocks (split at 65,535 bytes):
// libpng reads back the pixels and the size written, checksums and all.
TEST(PngWriterStored, LibpngReadsBackWhatItWrote) {
    struct Case {
        PngWriter::ColourType type;
        std::string pixel; // as written
        std::string rgba;  // as read
        int width;
        int height;
    };
    const Case cases[] = {
        {PngWriter::PALETTE, {'\x01'}, {'\x40', '\x50', '\x60', '\xff'}, 2, 4},
        {PngWriter::RGBA, {'\x11', '\x22', '\x33', '\x44'}, {'\x11', '\x22', '\x33', '\x44'}, 300, 60},
    };
    for (const Case& c : cases) {
        std::string rows;
        std::string expected;
        for (int i = 0; i < c.width * c.height; ++i) {
            rows += c.pixel;
            expected += c.rgba;
        }
        int width = 0;
        int height = 0;
        const std::string png =
            PngWriter::Encode(c.width, c.height, c.type, rows, "\x10\x20\x30\x40\x50\x60");
        EXPECT_EQ(Decoded(png, width, height), expected) << c.type;
        EXPECT_EQ(std::make_pair(width, height), std::make_pair(c.width, c.height)) << c.type;
    }
    EXPECT_EQ(PngWriter::Encode(0, 4, PngWriter::RGBA, ""), "") << "a picture without pixels";
}
