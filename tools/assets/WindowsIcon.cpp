#include "WindowsIcon.h"

namespace {

const uint32_t DIRECTORY_BYTES = 6;
const uint32_t ENTRY_BYTES = 16;
const uint32_t HEADER_BYTES = 40;

void Put16(std::string& out, uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The bitmap of a picture as an icon holds it: its header (the height counts the mask's
// rows too), its pixels bottom row first as blue, green, red, alpha, and a mask that hides
// nothing (the alpha does).
std::string Bitmap(const Image& picture) {
    const uint32_t maskRow = (static_cast<uint32_t>(picture.width) + 31) / 32 * 4;
    const uint32_t pixels = static_cast<uint32_t>(picture.width * picture.height) * 4;
    std::string out;
    Put32(out, HEADER_BYTES);
    Put32(out, static_cast<uint32_t>(picture.width));
    Put32(out, static_cast<uint32_t>(picture.height) * 2);
    Put16(out, 1);  // planes
    Put16(out, 32); // bits a pixel
    Put32(out, 0);  // uncompressed
    Put32(out, pixels + maskRow * static_cast<uint32_t>(picture.height));
    for (int unused = 0; unused < 4; ++unused) {
        Put32(out, 0); // resolution and colours: none
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
            out += {static_cast<char>(pixel[2]), static_cast<char>(pixel[1]), static_cast<char>(pixel[0]),
                    static_cast<char>(pixel[3])};
        }
    }
    out.append(maskRow * static_cast<uint32_t>(picture.height), '\0');
    return out;
}

} // namespace

std::string WindowsIcon::Encode(const std::vector<Image>& pictures) {
    std::string directory;
    Put16(directory, 0);
    Put16(directory, 1); // an icon
    Put16(directory, static_cast<uint32_t>(pictures.size()));
    std::string bitmaps;
    const uint32_t first = DIRECTORY_BYTES + ENTRY_BYTES * static_cast<uint32_t>(pictures.size());
    for (const Image& picture : pictures) {
        const std::string bitmap = Bitmap(picture);
        directory += static_cast<char>(picture.width);
        directory += static_cast<char>(picture.height);
        directory += '\0'; // no palette
        directory += '\0';
        Put16(directory, 1);
        Put16(directory, 32);
        Put32(directory, static_cast<uint32_t>(bitmap.size()));
        Put32(directory, first + static_cast<uint32_t>(bitmaps.size()));
        bitmaps += bitmap;
    }
    return directory + bitmaps;
}
