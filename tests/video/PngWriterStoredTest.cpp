// The browser's PNG writer, built here beside libpng, which reads back what it wrote.
#include "video/PngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>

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

// Each colour type, and a picture of more bytes than one stored block holds (its blocks
// split at 65,535 bytes): libpng reads back the pixels written, checksums and all.
TEST(PngWriterStored, LibpngReadsBackEveryColourTypeAndLongPictures) {
    struct Case {
        const char* name;
        PngWriter::ColourType type;
        std::string pixel; // as written
        std::string rgba;  // as read
        int width;
        int height;
    };
    const std::string palette = {'\x10', '\x20', '\x30', '\x40', '\x50', '\x60'};
    const Case cases[] = {
        {"grey", PngWriter::GREY, {'\x7f'}, {'\x7f', '\x7f', '\x7f', '\xff'}, 3, 2},
        {"rgb", PngWriter::RGB, {'\x01', '\x02', '\x03'}, {'\x01', '\x02', '\x03', '\xff'}, 5, 1},
        {"palette", PngWriter::PALETTE, {'\x01'}, {'\x40', '\x50', '\x60', '\xff'}, 2, 4},
        {"rgba", PngWriter::RGBA, {'\x0a', '\x0b', '\x0c', '\x0d'}, {'\x0a', '\x0b', '\x0c', '\x0d'}, 1, 1},
        {"rgba over two blocks",
         PngWriter::RGBA,
         {'\x11', '\x22', '\x33', '\x44'},
         {'\x11', '\x22', '\x33', '\x44'},
         300,
         60},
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
        const std::string png = PngWriter::Encode(c.width, c.height, c.type, rows, palette);
        EXPECT_EQ(Decoded(png, width, height), expected) << c.name;
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
    }
    EXPECT_EQ(PngWriter::Encode(0, 4, PngWriter::RGBA, ""), "") << "a picture without pixels";
}
