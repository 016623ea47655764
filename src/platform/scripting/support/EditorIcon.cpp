#include "platform/scripting/support/EditorIcon.h"

#include <array>

#include "platform/core/Text.h"

namespace platform {
namespace {

/// The emblem is a grid of 8 × 8 cells, mirrored left to right: one bit of the name's hash for each pair of cells.
bool EmblemCovers(std::string_view name, int x, int y) {
    constexpr int kCells = 8;
    const int column = x * kCells / EditorIcon::kSize;
    const int row = y * kCells / EditorIcon::kSize;
    const int bit = row * kCells / 2 + Min(column, kCells - 1 - column);
    return (static_cast<std::uint32_t>(HashText(name)) >> bit) & 1;
}

}  // namespace

Color ColorTheme::Get(Type type) {
    constexpr std::array<Color, 11> kPalette{{
        {0.85f, 0.85f, 0.85f},  // TextNormal
        {0.65f, 0.65f, 0.65f},  // TextLight
        Color::White,
        Color::Gray,
        {0.90f, 0.40f, 0.35f},  // Red
        {0.55f, 0.85f, 0.45f},  // Green
        {0.45f, 0.70f, 0.95f},  // Blue
        {0.95f, 0.80f, 0.35f},  // Yellow
        {0.70f, 0.55f, 0.95f},  // Purple
        {0.95f, 0.55f, 0.75f},  // Pink
        {0.40f, 0.85f, 0.80f},  // Teal
    }};
    return kPalette.at(static_cast<std::size_t>(type));
}

Color EditorIcon::PixelAt(int x, int y) const {
    constexpr int kHalf = kSize / 2;
    if (m_Overlay && x >= kHalf && y >= kHalf) return m_Overlay->PixelAt((x - kHalf) * 2, (y - kHalf) * 2);
    return EmblemCovers(m_Name, x, y) ? m_Tint : Color::Clear;
}

std::vector<std::uint8_t> EditorIcon::Bytes() const {
    std::vector<std::uint8_t> bytes;
    for (int pixel = 0; pixel < kSize * kSize; ++pixel) {
        const auto [r, g, b, a] = PixelAt(pixel % kSize, pixel / kSize);
        for (const float channel : {r, g, b, a}) bytes.push_back(ToInt<std::uint8_t>(Round(channel * 255)));
    }
    return bytes;
}

}  // namespace platform
