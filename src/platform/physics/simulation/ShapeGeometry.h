#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Geometry.h"

class btCollisionShape;

namespace platform {

struct MeshData;
class SurfaceGeometry;

/// Shapes this far apart (m) already have contact points, which keep them from closing more than the gap.
inline constexpr float kContactReach = 0.02f;

/// Where two shapes meet. The normal points into the first of them, and the point lies on the second.
struct ShapeContact {
    Vector3 Point;
    Vector3 Normal;
    float Depth = 0;  // m of overlap; negative for a gap
};

/// Where a ray or a swept shape meets a surface.
struct SurfaceHit {
    float Distance = 0;
    Vector3 Point;
    Vector3 Normal;
};

/// The part of a ray that lies inside a box, as distances along it.
struct RaySpan {
    float Enter = 0;
    float Leave = 0;
    int EntryAxis = -1;  // -1 when the ray starts inside
};

/// `ray` has a direction of unit length, here and throughout the simulation.
std::optional<RaySpan> ClipRay(const Ray& ray, float length, const Bounds& box);

constexpr Vector3 PointAlong(const Ray& ray, float distance) {
    return ray.Origin + ray.Direction * distance;
}

/// The form of a collider in its own frame, in metres.
class ShapeGeometry {
public:
    static std::unique_ptr<ShapeGeometry> Box(Vector3 size);
    /// Stands along y. `height` includes the caps; one of no more than two radii gives a sphere.
    static std::unique_ptr<ShapeGeometry> Capsule(float radius, float height);
    /// Either the triangles themselves, or a convex hull through a bounded number of the outermost vertices, which
    /// one pass finds. None for a mesh that is empty.
    static std::unique_ptr<ShapeGeometry> OfMesh(const MeshData& mesh, Vector3 scale, bool asSurface);

    virtual ~ShapeGeometry() = default;

    /// Misses when the ray starts inside.
    virtual std::optional<SurfaceHit> Raycast(const Ray& ray, float length) const = 0;
    virtual btCollisionShape& Native() const = 0;
    virtual const SurfaceGeometry* AsSurface() const { return nullptr; }
    /// The inertia of one kilogram of it about its middle, kg m².
    virtual Vector3 UnitInertia() const;

    const Bounds& LocalBounds() const { return m_Bounds; }
    bool IsFinite() const { return m_Bounds.Center.IsFinite() && m_Bounds.Extents.IsFinite(); }
    /// A convex shape is everything within `Rounding` of the hull of its corners.
    std::span<const Vector3> Corners() const { return m_Corners; }
    float Rounding() const { return m_Rounding; }

    /// Bullet wants both ends of a ray and loses precision with their distance, so it gets only the part near by.
    std::optional<RaySpan> ClipRayNear(const Ray& ray, float length, float radius = 0) const;

protected:
    explicit ShapeGeometry(const Bounds& bounds) : m_Bounds(bounds) {}

    std::vector<Vector3> m_Corners;
    float m_Rounding = 0;

private:
    Bounds m_Bounds;
};

}  // namespace platform
