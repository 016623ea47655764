#pragma once

#include "platform/core/Vector.h"

namespace platform {

/// A rotation. Angles are degrees; positive yaw turns right and positive pitch looks down.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion Identity;

    /// x is pitch, y yaw and z roll, composed as yaw × pitch × roll.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float pitch, float yaw, float roll) { return Euler(Vector3{pitch, yaw, roll}); }
    /// Identity about a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns z to `forward` and y as near to `up` as it can; identity along zero.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
    /// The shortest turn from one direction to another; identity when either is zero.
    static Quaternion FromTo(Vector3 from, Vector3 to);

    /// Each angle is at least 0 and below 360.
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// Identity for a quaternion of no length.
    Quaternion Normalized() const;
    bool IsFinite() const { return Vector3{x, y, z}.IsFinite() && std::isfinite(w); }

    /// This rotation followed by `next`, which turns about the axes that this one has turned.
    constexpr Quaternion operator*(Quaternion next) const {
        return {w * next.x + x * next.w + y * next.z - z * next.y, w * next.y + y * next.w + z * next.x - x * next.z,
                w * next.z + z * next.w + x * next.y - y * next.x, w * next.w - x * next.x - y * next.y - z * next.z};
    }
    constexpr Quaternion& operator*=(Quaternion next) { return *this = *this * next; }
    constexpr Vector3 operator*(Vector3 vector) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, vector) * 2;
        return vector + twice * w + Cross(axis, twice);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

inline constexpr Quaternion Quaternion::Identity{};

constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
/// Degrees in 0..180.
float Angle(Quaternion a, Quaternion b);

/// All blends take the short arc and give a unit quaternion.
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
inline Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

}  // namespace platform
