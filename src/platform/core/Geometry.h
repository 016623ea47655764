#pragma once

#include "platform/core/Quaternion.h"

namespace platform {

/// A box aligned with the axes. Its faces count as inside.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;  // half the size

    static constexpr Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2}; }
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vector3 Size() const { return Extents * 2; }
    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The bounds around this box once it is scaled, turned and moved.
    Bounds Transformed(Vector3 position, Quaternion rotation, Vector3 scale) const;

    constexpr bool operator==(const Bounds&) const = default;
};

/// x and y are the bottom left corner. The left and bottom edges count as inside, the other two do not.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return Min() + Size(); }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr bool Overlaps(const Rect& other) const {
        return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
    }

    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 Origin;
    Vector3 Direction;

    /// `distance` is in metres, whatever the length of the direction.
    Vector3 PointAt(float distance) const { return Origin + Direction.Normalized() * distance; }
};

/// The points for which Dot(Normal, point) + Offset is 0.
struct Plane {
    Vector3 Normal = Vector3::Up;  // of unit length
    float Offset = 0;

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side to which the normal points.
    constexpr float SignedDistance(Vector3 point) const { return Dot(Normal, point) + Offset; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return point - Normal * SignedDistance(point); }
    /// Whether the ray meets the plane ahead of its origin, and if so how far along.
    bool Intersects(const Ray& ray, float& distance) const;
};

}  // namespace platform
