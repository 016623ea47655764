/*
 * Implements the box and plane queries on a few shared primitives. Containment and overlap both
 * reduce to clamping a point into a box, and growing a box goes through its two corners.
 */
#include "platform/core/Geometry.h"

namespace platform {

bool Bounds::Contains(Vector3 point) const {
    return ClosestPoint(point) == point;
}

bool Bounds::Intersects(const Bounds& other) const {
    // Two boxes touch exactly when one centre lies in the other box grown by both extents: half
    // sizes 1 and 2 meet up to 3 apart.
    return Bounds{Center, Extents + other.Extents}.Contains(other.Center);
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return platform::Min(platform::Max(point, Min()), Max());
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate(Bounds{point, Vector3::Zero});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(platform::Min(Min(), other.Min()), platform::Max(Max(), other.Max()));
}

Bounds Bounds::Transformed(Vector3 position, Quaternion rotation, Vector3 scale) const {
    const Vector3 reach = Scale(Extents, scale);
    // Summing the absolute turned half edges gives the farthest reach along each axis, so a
    // negative scale still yields positive extents.
    return {position + rotation * Scale(Center, scale), Abs(rotation * Vector3{reach.x, 0, 0}) +
                                                            Abs(rotation * Vector3{0, reach.y, 0}) +
                                                            Abs(rotation * Vector3{0, 0, reach.z})};
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    normal = normal.Normalized();
    return {normal, -Dot(normal, point)};
}

bool Plane::Intersects(const Ray& ray, float& distance) const {
    const float approach = -Dot(Normal, ray.Direction.Normalized());
    distance = approach == 0 ? 0 : SignedDistance(ray.Origin) / approach;
    return distance > 0;
}

}  // namespace platform
