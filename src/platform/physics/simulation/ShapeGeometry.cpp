/*
 * Builds the convex collider shapes, answers rays against them, and gives each a matching Bullet
 * shape. The factories near the end take absolute sizes and enforce a minimum, and the
 * constructors divide by or subtract from those sizes without checking again. A box or capsule
 * works out a ray hit by itself, while a hull clips the ray and lets Bullet test the remaining
 * piece. Corners and rounding describe the same form as the Bullet shape, so a change to one must
 * reach the other.
 */
#include "platform/physics/simulation/ShapeGeometry.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <array>

#include "platform/core/MeshData.h"
#include "platform/physics/simulation/Bullet.h"
#include "platform/physics/simulation/SurfaceGeometry.h"

namespace platform {
namespace {

constexpr float kMinExtent = 0.001f;  // m; nothing is thinner than twice this
constexpr float kHullMargin = 0.01f;  // m of rounding that Bullet adds around a hull

Vector3 AtLeast(Vector3 extents, float least) {
    return Max(Abs(extents), Vector3::One * least);
}

class BoxGeometry final : public ShapeGeometry {
public:
    explicit BoxGeometry(Vector3 extents) : ShapeGeometry({{}, extents}), m_Shape(ToBullet(extents)) {
        for (int i = 0; i < 8; ++i) {
            m_Corners.push_back(Scale(extents, {i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f}));
        }
    }

    std::optional<SurfaceHit> Raycast(const Ray& ray, float length) const override {
        const auto span = ClipRay(ray, length, LocalBounds());
        if (!span || span->EntryAxis < 0) return {};
        Vector3 normal;
        normal[span->EntryAxis] = -Sign(ray.Direction[span->EntryAxis]);
        return SurfaceHit{span->Enter, PointAlong(ray, span->Enter), normal};
    }
    btCollisionShape& Native() const override { return m_Shape; }

private:
    mutable btBoxShape m_Shape;
};

/// Everything within a radius of a segment along y.
class CapsuleGeometry final : public ShapeGeometry {
public:
    CapsuleGeometry(float radius, float halfSegment)
        : ShapeGeometry({{}, {radius, radius + halfSegment, radius}}),
          m_HalfSegment(halfSegment),
          m_Sphere(radius),
          m_Capsule(radius, 2 * halfSegment) {
        m_Rounding = radius;
        m_Corners.push_back(Vector3::Down * halfSegment);
        if (halfSegment > 0) m_Corners.push_back(Vector3::Up * halfSegment);
    }

    std::optional<SurfaceHit> Raycast(const Ray& ray, float length) const override {
        if (OffSegment(ray.Origin).Length() < m_Rounding) return {};
        const Vector3 cap = Vector3::Up * m_HalfSegment;
        float distance = Min(Approach(ray.Origin - cap, ray.Direction), Approach(ray.Origin + cap, ray.Direction));
        // Without y the capsule's side is a circle. The flattened step is not rescaled, so the
        // result is still a distance along the real ray. It counts only where that point lies
        // between the ends of the segment; beyond them the caps decide.
        const float side = Approach(ray.Origin.WithY(0), ray.Direction.WithY(0));
        if (side < distance && Abs(PointAlong(ray, side).y) <= m_HalfSegment) distance = side;
        if (distance > length || distance == kInfinity) return {};
        const Vector3 point = PointAlong(ray, distance);
        return SurfaceHit{distance, point, OffSegment(point).Normalized()};
    }
    btCollisionShape& Native() const override {
        if (m_HalfSegment > 0) return m_Capsule;
        return m_Sphere;
    }
    Vector3 UnitInertia() const override {
        const float round = 0.4f * m_Rounding * m_Rounding;
        // With no segment all axes get a solid ball's 0.4 r². Radius 0.5 and half segment 1 give
        // 0.1 + 1 * 1.5 / 3 = 0.6.
        const float tumbling = round + m_HalfSegment * (m_HalfSegment + m_Rounding) / 3;
        return {tumbling, round, tumbling};
    }

private:
    Vector3 OffSegment(Vector3 point) const {
        // With a half segment of 1, y = 1.5 becomes 0.5, and y = 0.7 becomes 0.
        return point.WithY(point.y - Clamp(point.y, -m_HalfSegment, m_HalfSegment));
    }

    /// After how many `steps` a point at `start` comes within the radius of the origin; infinite if it never does.
    float Approach(Vector3 start, Vector3 step) const {
        const float stepSquared = step.LengthSquared();
        if (stepSquared < 1e-12f) return kInfinity;
        const float nearest = -Dot(start, step) / stepSquared;
        // What is left of the squared radius at the nearest point; its root is half the chord.
        // From 3 m away with radius 0.5, straight at the middle, entry is 3 - 0.5 = 2.5.
        const float room = m_Rounding * m_Rounding - (start + step * nearest).LengthSquared();
        if (room < 0) return kInfinity;
        const float entry = nearest - std::sqrt(room / stepSquared);
        // A negative entry lies behind the start or means that the start is inside, and neither is
        // a hit.
        return entry >= 0 ? entry : kInfinity;
    }

    float m_HalfSegment;
    mutable btSphereShape m_Sphere;
    mutable btCapsuleShape m_Capsule;
};

/// Sorts points of the cube -1..1 by their direction from its middle, and keeps the farthest of each direction.
class OutermostPoints {
public:
    void Offer(Vector3 point) {
        Vector3& kept = m_Points[CellOf(point)];
        if (point.LengthSquared() > kept.LengthSquared()) kept = point;
    }
    /// Zero in the directions that have none.
    const auto& Points() const { return m_Points; }

private:
    static constexpr int kCellsPerEdge = 5;

    static int CellOf(Vector3 point) {
        const Vector3 size = Abs(point);
        if (size.x >= size.y && size.x >= size.z) return CellOnFace(0, point.x, point.y, point.z);
        if (size.y >= size.z) return CellOnFace(1, point.y, point.z, point.x);
        return CellOnFace(2, point.z, point.x, point.y);
    }
    static int CellOnFace(int axis, float depth, float u, float v) {
        // Dividing by the depth projects the point onto its face of the cube, where `u` runs from
        // -depth to depth. That maps to 0..5, and the clamp brings the far edge's 5 back into cell
        // 4.
        const float cellsPerUnit = kCellsPerEdge * 0.5f / Max(Abs(depth), 1e-6f);
        const auto cell = [&](float along) {
            return Clamp(ToInt(along * cellsPerUnit + kCellsPerEdge * 0.5f), 0, kCellsPerEdge - 1);
        };
        // Axis 1 with a negative depth and cells 2 and 3 gives (3 * 5 + 2) * 5 + 3 = 88 of 150.
        return ((axis * 2 + (depth < 0)) * kCellsPerEdge + cell(u)) * kCellsPerEdge + cell(v);
    }

    std::array<Vector3, 6 * kCellsPerEdge * kCellsPerEdge> m_Points;
};

class HullGeometry final : public ShapeGeometry {
public:
    HullGeometry(const MeshData& mesh, Vector3 scale, const Bounds& bounds) : ShapeGeometry(bounds) {
        const Vector3 toUnit{1 / bounds.Extents.x, 1 / bounds.Extents.y, 1 / bounds.Extents.z};
        OutermostPoints outermost;
        for (const Vector3 vertex : mesh.Vertices) outermost.Offer(Scale(Scale(vertex, scale) - bounds.Center, toUnit));

        // Bullet adds the margin outside the points, so they are pulled in by as much: a half size
        // of 0.5 becomes 0.49 + 0.01.
        const Vector3 core = bounds.Extents - Vector3::One * kHullMargin;
        for (const Vector3 point : outermost.Points()) {
            if (point != Vector3::Zero) m_Corners.push_back(bounds.Center + Scale(point, core));
        }
        // Vertices that all coincide leave no direction to keep; the hull is then a ball of the
        // margin's radius.
        if (m_Corners.empty()) m_Corners.push_back(bounds.Center);
        m_Rounding = kHullMargin;
        for (const Vector3 corner : m_Corners) m_Shape.addPoint(ToBullet(corner), false);
        m_Shape.setMargin(kHullMargin);
        m_Shape.recalcLocalAabb();
    }

    std::optional<SurfaceHit> Raycast(const Ray& ray, float length) const override {
        const auto span = ClipRayNear(ray, length);
        if (!span) return {};
        const btTransform from = ToBullet(RigidPose{PointAlong(ray, span->Enter), {}});
        const btTransform to = ToBullet(RigidPose{PointAlong(ray, span->Leave), {}});
        btCollisionObject object;
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        btCollisionWorld::rayTestSingle(from, to, &object, &m_Shape, btTransform::getIdentity(), result);
        // The fraction refers to the clipped piece: 0.25 between 9.9 and 12.1 is 10.45 along the
        // ray.
        const float distance = LerpUnclamped(span->Enter, span->Leave, result.m_closestHitFraction);
        if (!result.hasHit() || distance <= 0) return {};
        return SurfaceHit{distance, PointAlong(ray, distance), FromBullet(result.m_hitNormalWorld)};
    }
    btCollisionShape& Native() const override { return m_Shape; }

private:
    mutable btConvexHullShape m_Shape;
};

}  // namespace

std::optional<RaySpan> ClipRay(const Ray& ray, float length, const Bounds& box) {
    RaySpan span{0, length};
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.Origin[axis] - box.Center[axis];
        const float pace = ray.Direction[axis];
        if (pace == 0) {
            // A ray parallel to these faces never crosses them, so it only has to start between
            // them.
            if (Abs(start) > box.Extents[axis]) return {};
            continue;
        }
        const float farFace = Sign(pace) * box.Extents[axis];
        const float enter = (-farFace - start) / pace;
        // `>=` lets a ray that starts on a face count as entering there, at 0. From x = -3 towards
        // +x, a box of half size 1 about the origin is entered at 2 and left at 4.
        if (enter >= span.Enter) span = {enter, span.Leave, axis};
        span.Leave = Min(span.Leave, (farFace - start) / pace);
    }
    // Also drops a box behind the ray, whose Leave is negative.
    if (span.Enter > span.Leave) return {};
    return span;
}

std::unique_ptr<ShapeGeometry> ShapeGeometry::Box(Vector3 size) {
    return std::make_unique<BoxGeometry>(AtLeast(size / 2, kMinExtent));
}

std::unique_ptr<ShapeGeometry> ShapeGeometry::Capsule(float radius, float height) {
    radius = Max(Abs(radius), kMinExtent);
    // Radius 0.5 and height 2 leave a half segment of 0.5; at height 1 or less nothing is left and
    // the shape is a sphere.
    return std::make_unique<CapsuleGeometry>(radius, Max(Abs(height) / 2 - radius, 0));
}

std::unique_ptr<ShapeGeometry> ShapeGeometry::OfMesh(const MeshData& mesh, Vector3 scale, bool asSurface) {
    if (mesh.Vertices.empty() || (asSurface && mesh.Triangles.size() < 3)) return nullptr;
    if (asSurface) return std::make_unique<SurfaceGeometry>(mesh, scale);
    const Bounds bounds = mesh.CalculateBounds().Transformed({}, {}, scale);
    return std::make_unique<HullGeometry>(mesh, scale, Bounds{bounds.Center, AtLeast(bounds.Extents, kHullMargin)});
}

std::optional<RaySpan> ShapeGeometry::ClipRayNear(const Ray& ray, float length, float radius) const {
    return ClipRay(ray, length, {m_Bounds.Center, m_Bounds.Extents + Vector3::One * (radius + 0.1f)});
}

Vector3 ShapeGeometry::UnitInertia() const {
    const Vector3 squared = Scale(m_Bounds.Extents, m_Bounds.Extents);
    // Extents are half sizes, hence a third rather than a twelfth: a cube with extents of 1 gets
    // 2/3 on each axis.
    return Vector3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y} / 3;
}

}  // namespace platform
