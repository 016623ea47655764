/*
 * Implements wrapping, angle steps, damping and gradient noise on scalars. The angle functions
 * reduce their input to the signed short turn from DeltaAngle and then work on plain numbers,
 * while the scalar damping borrows the vector version.
 */
#include "platform/core/Math.h"

#include "platform/core/Vector.h"

namespace platform {
namespace {

/// The noise's slope at a lattice point: one of eight directions, picked by a hash of the point.
Vector2 LatticeGradient(std::uint32_t x, std::uint32_t y) {
    constexpr float kDiagonal = 0.70710678f;
    static constexpr Vector2 kGradients[] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                                             {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
    // Unsigned arithmetic wraps, so cells at negative coordinates hash without overflow.
    std::uint32_t hash = x * 0x9E3779B1u + y * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0xC2B2AE3Du;
    // The top three bits give an index from 0 to 7, one for each gradient.
    return kGradients[hash >> 29];
}

/// Eases 0..1 with no jump in slope or curvature at the ends, which hides the lattice.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float Repeat(float value, float length) {
    if (length == 0) return 0;
    // Repeat(-30, 360) floors -0.083 to -1 and returns 330. The clamp catches rounding at the
    // ends, so a tiny negative value can return `length` itself.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, and the remainder is 20.
    const float delta = std::remainder(to - from, 360.0f);
    return delta == -180 ? 180 : delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // From 350 towards 10 with a limit of 5 gives 355. Within the limit the target is returned as
    // given, not as an equivalent angle beyond 360.
    return Abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float step, float maxSpeed) {
    Vector3 velocityAlongX{velocity};
    const Vector3 next = SmoothDamp(Vector3{current}, Vector3{target}, velocityAlongX, smoothTime, step, maxSpeed);
    velocity = velocityAlongX.x;
    return next.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float step, float maxSpeed) {
    // The target is restated next to `current`: from 350 to 10 it aims for 370, and the result is
    // not wrapped.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, step, maxSpeed);
}

float PerlinNoise(float x, float y) {
    const Vector2 inCell{x - std::floor(x), y - std::floor(y)};
    const auto cellX = static_cast<std::uint32_t>(FloorToInt(x));
    const auto cellY = static_cast<std::uint32_t>(FloorToInt(y));
    const auto corner = [&](std::uint32_t right, std::uint32_t up) {
        // The offset from a cell's own corner is zero at whole coordinates, which makes the noise
        // exactly 0.5 there.
        return Dot(LatticeGradient(cellX + right, cellY + up), inCell - Vector2(right, up));
    };
    const float bottom = Lerp(corner(0, 0), corner(1, 0), Fade(inCell.x));
    const float top = Lerp(corner(0, 1), corner(1, 1), Fade(inCell.x));
    constexpr float kToHalfRange = 0.70710678f;  // unit gradients give at most ±1/√2
    return 0.5f + Lerp(bottom, top, Fade(inCell.y)) * kToHalfRange;
}

}  // namespace platform
