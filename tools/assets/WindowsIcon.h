#pragma once

#include "video/Image.h"

#include <string>
#include <vector>

// A Windows icon file (.ico) of pictures of several sizes, each kept as an uncompressed
// 32-bit bitmap with its alpha: the same bytes from the same pictures on every system.
class WindowsIcon {
public:
    // the pictures are square, 1 to 255 pixels a side
    static std::string Encode(const std::vector<Image>& pictures);
};
