/*
 * Holds a color as four floats, with arithmetic and blending that work channel by channel. Nothing
 * here limits a channel to its range; Lerp clamps only the blend factor.
 */
#pragma once

#include "platform/core/Math.h"

namespace platform {

/// Channels run from 0 to 1, as a screen shows them. Arithmetic covers alpha too.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // Opaque unless told otherwise, which is why Black and the others below can leave alpha out.
    float a = 1;

    static const Color Clear, Black, Gray, White, Red, Green, Blue, Yellow;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha is summed as well, so White + White has an alpha of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
    friend constexpr Color operator*(float factor, Color color) { return color * factor; }
    constexpr bool operator==(const Color&) const = default;
};

// The constants are defined down here because Color is still incomplete inside its own body.
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0};

// A t outside 0 to 1 extrapolates: from 0 to 1 with t = 1.5 gives 1.5.
constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

}  // namespace platform
