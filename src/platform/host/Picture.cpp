/*
 * Reads single pixels of a frame and writes it out as a PNG.
 */
#include "platform/host/Picture.h"

#include <stb_image_write.h>

#include "platform/host/HostError.h"

namespace platform {

constexpr int kChannels = 4;

Color Picture::At(int x, int y) const {
    // Pixel (1, 2) of a picture 10 wide starts at byte (2 * 10 + 1) * 4 = 84.
    const std::uint8_t* const pixel = &Pixels.at((std::size_t(y) * Width + x) * kChannels);
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255;
}

void Picture::SaveAsPng(const std::string& path) const {
    // PNG stores the top row first, and these pixels start at the bottom.
    stbi_flip_vertically_on_write(true);
    if (!stbi_write_png(path.c_str(), Width, Height, kChannels, Pixels.data(), Width * kChannels)) {
        throw HostError(path + ": the picture cannot be written there");
    }
}

}  // namespace platform
