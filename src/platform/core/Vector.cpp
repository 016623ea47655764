/*
 * Works out angles, turns, eased motion and projections of vectors. The 2D versions lift their
 * vectors to z = 0 and reuse the 3D ones.
 */
#include "platform/core/Vector.h"

#include "platform/core/Quaternion.h"

namespace platform {

float Angle(Vector3 from, Vector3 to) {
    // Unlike the arc cosine, this stays precise near 0 and 180 degrees.
    const float sine = Cross(from, to).Length();
    const float cosine = Dot(from, to);
    // Both parts carry the product of the two lengths, which cancels: (1, 0, 0) and (0, 2, 0) give
    // sine 2, cosine 0 and so 90 degrees.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * kRadToDeg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    const Vector3 direction = from.Normalized();
    // Without a direction at either end there is no arc to follow, so the blend is a straight
    // line.
    if (direction == Vector3::Zero || to.Normalized() == Vector3::Zero) return Lerp(from, to, t);
    const Quaternion turn = Slerp(Quaternion::Identity, Quaternion::FromTo(from, to), t);
    return turn * direction * Lerp(from.Length(), to.Length(), t);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // The test for zero keeps the division below sound even when `maxDistance` is negative, which
    // moves away from the target.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float step, float maxSpeed) {
    if (step <= 0) return current;

    // The spring's exact motion is offset(t) = (offset + (velocity + rate * offset) * t) * exp(-rate * t).
    constexpr float kShortestTime = 1e-4f;
    smoothTime = Max(smoothTime, kShortestTime);
    const float rate = 2 / smoothTime;
    const float decay = std::exp(-rate * step);
    // A far target is chased as if it were only this far off, which limits the speed; hence `next`
    // starts from `current - offset`, not from `target`.
    const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + offset * rate) * step;
    const Vector3 next = current - offset + (offset + drift) * decay;

    // Positive when `next` lies beyond the target as seen from `current`; the motion then ends on
    // the target, at rest.
    const bool overshot = Dot(target - current, next - target) > 0;
    velocity = overshot ? Vector3::Zero : (velocity - drift * rate) * decay;
    return overshot ? target : next;
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    // Comparing squares saves a root for vectors that are short enough.
    return vector.LengthSquared() > maxLength * maxLength ? vector / vector.Length() * maxLength : vector;
}

Vector3 Project(Vector3 vector, Vector3 direction) {
    const float lengthSquared = direction.LengthSquared();
    if (lengthSquared < std::numeric_limits<float>::min()) return Vector3::Zero;
    return direction * (Dot(vector, direction) / lengthSquared);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Up is preferred, so that turning a level direction right round is a yaw.
    const bool steep = Abs(direction.Normalized().y) > 0.9f;
    // Near the vertical, Up would leave almost nothing after the projection, so Right takes its
    // place. A zero direction gives Up.
    return ProjectOnPlane(steep ? Vector3::Right : Vector3::Up, direction).Normalized();
}

float Angle(Vector2 from, Vector2 to) {
    return Angle(ToVector3(from), ToVector3(to));
}

float SignedAngle(Vector2 from, Vector2 to) {
    return SignedAngle(ToVector3(from), ToVector3(to), Vector3::Forward);
}

Vector2 ClampLength(Vector2 vector, float maxLength) {
    return ClampLength(ToVector3(vector), maxLength).XY();
}

}  // namespace platform
