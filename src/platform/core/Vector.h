/*
 * Defines the 2D and 3D vectors as plain values, with their arithmetic and the small helpers that
 * are worth inlining; the longer functions are only declared. Operators return new vectors, and
 * the compound ones assign the result of the plain ones. Lengths and comparisons of nearness share
 * `kMinVectorLength`, so that what counts as no distance also counts as no direction.
 */
#pragma once

#include "platform/core/Math.h"

namespace platform {

/// A vector no longer than this has no direction: it normalises to zero.
inline constexpr float kMinVectorLength = 1e-5f;

// An aggregate without constructors: it is filled in the order x, y, and parts left out are 0.
struct Vector2 {
    float x = 0;
    float y = 0;

    // Only declared here, since the type is incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector2 Zero, One, Up, Down, Right, Left;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vector2 Normalized() const {
        const float length = Length();
        // (3, 4) has length 5 and gives (0.6, 0.8). The test comes before the division, so a zero
        // vector gives zero; a NaN length fails the test and gives zero as well.
        return length > kMinVectorLength ? *this / length : Vector2{};
    }
    // False as soon as one part is infinite or NaN.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
    constexpr Vector2 WithX(float value) const { return {value, y}; }
    constexpr Vector2 WithY(float value) const { return {x, value}; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor is used as given; a caller that may hold zero tests it first, as `Normalized`
    // does.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    // Lets the factor stand on the left, which a member operator cannot do.
    friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
    // Compares exactly, part by part; `Approximately` is the one that tolerates rounding.
    constexpr bool operator==(const Vector2&) const = default;
};

inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};
inline constexpr Vector2 Vector2::Up{0, 1};
inline constexpr Vector2 Vector2::Down{0, -1};
inline constexpr Vector2 Vector2::Right{1, 0};
inline constexpr Vector2 Vector2::Left{-1, 0};

/// Space is left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vector3 Zero, One, Up, Down, Right, Left, Forward, Back;

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // Follows the same rule as in 2D: the result has length 1, or is exactly zero, so callers can
    // compare it with `Zero`.
    Vector3 Normalized() const {
        const float length = Length();
        return length > kMinVectorLength ? *this / length : Vector3{};
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }
    constexpr Vector2 XY() const { return {x, y}; }
    // The view from above: z becomes the y of the result.
    constexpr Vector2 XZ() const { return {x, z}; }

    /// Axis 0 is x, 1 is y, 2 is z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    // An axis other than 0 or 1 reads z; the index is not checked.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
    constexpr bool operator==(const Vector3&) const = default;
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};
inline constexpr Vector3 Vector3::Back{0, 0, -1};

// With z left at 0 on both sides, lengths, dot products and angles come out as they would in 2D.
constexpr Vector3 ToVector3(Vector2 vector, float z = 0) {
    return {vector.x, vector.y, z};
}

// For unit vectors this is the cosine of the angle between them: 1 when they agree, 0 at right
// angles, -1 when opposed.
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
/// Right × Up is Forward.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    // Swapping the arguments flips the sign. For Right and Up only the last part remains, 1 * 1 -
    // 0 * 0 = 1.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}
/// Scale, Min, Max and Abs work axis by axis.
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vector3 Min(Vector3 a, Vector3 b) {
    // The inner calls take floats, so they choose the scalar `Min` and do not recurse.
    return {Min(a.x, b.x), Min(a.y, b.y), Min(a.z, b.z)};
}
constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Max(a.x, b.x), Max(a.y, b.y), Max(a.z, b.z)};
}
constexpr Vector3 Abs(Vector3 vector) {
    return {Abs(vector.x), Abs(vector.y), Abs(vector.z)};
}
constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    // Goes past the ends when t leaves 0..1: from 2 to 6, a t of 1.5 gives 8.
    return from + (to - from) * t;
}
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    // Here t is held within 0..1, so the same 1.5 stops at 6.
    return LerpUnclamped(from, to, Clamp01(t));
}
/// The same point, within the length below which a vector has no direction.
constexpr bool Approximately(Vector3 a, Vector3 b) {
    // Squares on both sides spare the root.
    return (a - b).LengthSquared() < kMinVectorLength * kMinVectorLength;
}

/// Degrees in 0..180; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);
/// The full angle between the vectors; `axis` gives only its sign (about Up, a turn to the right is positive).
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Turns the direction along the arc while the length blends evenly.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
// Gives `target` itself once it is within reach, so repeated steps arrive exactly instead of
// circling it.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
// `velocity` is both read and written: the caller keeps it from one call to the next, one for each
// moving value. `step` and `smoothTime` are in the same unit of time. A step of zero or less
// changes nothing.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float step,
                   float maxSpeed = kInfinity);
Vector3 ClampLength(Vector3 vector, float maxLength);
/// `direction` and `normal` may have any length; nothing lies along zero.
Vector3 Project(Vector3 vector, Vector3 direction);
// What is left after the part along `normal` is taken away: (3, 4, 0) with normal (0, 2, 0) gives
// (3, 0, 0).
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// Some unit vector at right angles to `direction`.
Vector3 AnyPerpendicular(Vector3 direction);

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {Min(a.x, b.x), Min(a.y, b.y)};
}
constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {Max(a.x, b.x), Max(a.y, b.y)};
}
constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr bool Approximately(Vector2 a, Vector2 b) {
    return Approximately(ToVector3(a), ToVector3(b));
}

// Without a sign, so the order of the arguments does not matter; `SignedAngle` tells the two
// directions of turning apart.
float Angle(Vector2 from, Vector2 to);
/// Counter-clockwise is positive.
float SignedAngle(Vector2 from, Vector2 to);
Vector2 ClampLength(Vector2 vector, float maxLength);

}  // namespace platform
