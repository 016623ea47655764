#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace platform {

/// A frame as it was drawn.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  // red, green, blue and alpha, from the bottom row up

    Color At(int x, int y) const;
    /// Throws a `HostError` when the file cannot be written.
    void SaveAsPng(const std::string& path) const;
};

}  // namespace platform
