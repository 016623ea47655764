/*
 * Builds rotations from angles, axes and directions, blends them, and reads angles back. Callers
 * work in degrees; glm does the matrix conversions and the spherical blend, and its results return
 * through FromGlm, which restores unit length.
 */
#include "platform/core/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace platform {
namespace {

glm::vec3 ToGlm(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}
glm::quat ToGlm(Quaternion rotation) {
    // This glm constructor takes w first, whereas Quaternion keeps it last.
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}
Quaternion FromGlm(glm::quat rotation) {
    return Quaternion{rotation.x, rotation.y, rotation.z, rotation.w}.Normalized();
}

/// Rounding noise just below 0 reads as 0, not as almost a full turn.
float ToPositiveDegrees(double radians) {
    constexpr float kNoise = 1e-4f;
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // A reading of -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -kNoise ? degrees + 360 : Max(degrees, 0);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // Roll about z acts first, then pitch about x, then yaw about y. EulerAngles relies on this
    // order.
    return AngleAxis(degrees.y, Vector3::Up) * AngleAxis(degrees.x, Vector3::Right) *
           AngleAxis(degrees.z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalized();
    if (axis == Vector3::Zero) return Identity;
    // A unit quaternion holds the sine and cosine of half the angle, so a turn of 90 degrees uses
    // 45.
    const float half = degrees * kDegToRad / 2;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Vector3 right = Cross(up.Normalized(), forward).Normalized();
    // With `up` parallel to `forward`, or either one zero, no right axis exists. The shortest turn
    // is used instead, and a zero `forward` ends in Identity.
    if (right == Vector3::Zero) return FromTo(Vector3::Forward, forward);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vector3 axis = Cross(from, to).Normalized();
    if (axis != Vector3::Zero) return AngleAxis(Angle(from, to), axis);
    // Parallel directions have no cross product to turn about. Opposite ones need a half turn, for
    // which any perpendicular axis will do.
    return Dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Identity;
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // This is the cosine of the pitch and never negative, so pitch reads as 0 to 90 or 270 to 360.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
    if (level < 1e-4) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    // Both arguments of each yaw and roll atan2 carry the cosine of the pitch as a factor, which
    // cancels. Near vertical it vanishes, hence the branch above.
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > kMinVectorLength ? Quaternion{x / length, y / length, z / length, w / length} : Identity;
}

float Angle(Quaternion a, Quaternion b) {
    if (a == b) return 0;
    const Quaternion turn = a.Inverse() * b;
    // A quaternion and its negation are the same rotation; taking the absolute w keeps the result
    // within 0 to 180.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), Abs(turn.w)) * kRadToDeg;
}

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t) {
    // Flipping the sign of `to` when the dot product is negative blends along the shorter way. The
    // weighted sum is generally not of unit length, so FromGlm must normalize it.
    return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * Sign(Dot(from, to))));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    // glm::slerp picks the shorter arc itself, so no sign is applied here.
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t));
}

}  // namespace platform
