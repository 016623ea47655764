/*
 * Collides a triangle mesh with rays and convex shapes, taking from Bullet the tree that picks
 * candidate triangles and the closest-point search for ridges. The constructor scales the mesh,
 * stores the triangles here and in Bullet in the same order, builds the tree and then marks the
 * ridges, so an index from the tree also picks the local triangle. A ray keeps the nearest front
 * face that it pierces. A contact query tests the convex shape's corners against each candidate's
 * face, then the whole shape against that triangle's marked edges, and appends to the caller's
 * list.
 */
#include "platform/physics/simulation/SurfaceGeometry.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <map>

#include "platform/core/MeshData.h"
#include "platform/physics/simulation/Bullet.h"

namespace platform {
namespace {

using Triangle = SurfaceGeometry::Triangle;

constexpr float kFlatSine = 0.005f;       // an edge that bends by less is no ridge
constexpr float kWedgeTolerance = 0.02f;  // sine by which a ridge's push may lean over one of its faces
constexpr float kWeldsPerMetre = 1000;    // corners that round to the same point are one
constexpr size_t kFewTriangles = 8;       // up to this many, trying all is quicker than asking the tree

// Passes on the index alone, since the mesh has a single part and the corners are also kept here.
// The callable is copied, so its results have to leave through captured references.
template <class Visit>
class TriangleVisitor final : public btTriangleCallback {
public:
    explicit TriangleVisitor(Visit visit) : m_Visit(visit) {}
    void processTriangle(btVector3*, int, int index) override { m_Visit(index); }

private:
    Visit m_Visit;
};

/// Double precision, which stays exact on triangles kilometres wide.
struct WideVector {
    double x, y, z;

    static WideVector Of(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
    WideVector operator-(WideVector other) const { return {x - other.x, y - other.y, z - other.z}; }
    double Dot(WideVector other) const { return x * other.x + y * other.y + z * other.z; }
    WideVector Cross(WideVector other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
};

/// How far along a line, either way, it passes through the front of the triangle; none if it does not.
std::optional<float> Pierce(const Triangle& triangle, const Ray& line) {
    const WideVector origin = WideVector::Of(line.Origin), direction = WideVector::Of(line.Direction);
    const auto corner = [&](int i) { return WideVector::Of(triangle.Corners[i]) - origin; };
    const WideVector a = corner(0), b = corner(1), c = corner(2);
    // Two neighbours work out their shared edge alike but for its sign, so no line slips between them.
    if (a.Cross(b).Dot(direction) > 0 || b.Cross(c).Dot(direction) > 0 || c.Cross(a).Dot(direction) > 0) return {};
    const WideVector normal = (b - a).Cross(c - a);
    const double facing = normal.Dot(direction);
    // Turns away lines from behind or along the plane, and triangles without area, so the division
    // below never meets zero.
    if (facing >= 0) return {};
    // Counted in lengths of the direction, so it is a distance only if that is a unit vector. With
    // the plane 2 m below the origin, the normal up and the ray down, it is -2 / -1 = 2.
    return float(normal.Dot(a) / facing);
}

/// A corner that has gone through a face counts if the way to it from the shape's middle leads through that face.
void TouchFace(const Triangle& triangle, const ShapeGeometry& convex, const RigidPose& pose,
               std::vector<ShapeContact>& contacts) {
    const Vector3 middle = pose.ToWorld(convex.LocalBounds().Center);
    if (Dot(middle - triangle.Corners[0], triangle.Normal) < 0) return;
    // With the normal turned into the shape's frame, the height of each corner costs one dot
    // product, and only corners within reach are taken to the surface's frame.
    const Vector3 localNormal = pose.Rotation.Inverse() * triangle.Normal;
    const float originHeight = Dot(pose.Position - triangle.Corners[0], triangle.Normal);
    for (const Vector3 localCorner : convex.Corners()) {
        const float height = originHeight + Dot(localCorner, localNormal);
        if (height > convex.Rounding() + kContactReach) continue;
        const Vector3 corner = pose.ToWorld(localCorner);
        // A corner still in front is dropped straight onto the face instead, because the way from
        // the middle may lead away from it, as for the upper corners of a thin panel.
        if (!Pierce(triangle, {corner, height < 0 ? corner - middle : -triangle.Normal})) continue;
        // The point lies on the plane. The depth counts from the rounded skin: with a rounding of
        // 0.05, a height of 0.02 gives 0.03 and a height of -0.1 gives 0.15. It is negative for a
        // corner that is near but not touching.
        contacts.push_back({corner - triangle.Normal * height, triangle.Normal, convex.Rounding() - height});
    }
}

/// A ridge pushes only in the directions between the normals of its two faces.
void TouchRidge(const Triangle& triangle, int edge, const ShapeGeometry& convex, const RigidPose& pose,
                const Bounds& reach, std::vector<ShapeContact>& contacts) {
    const Vector3 along = triangle.Corners[(edge + 1) % 3] - triangle.Corners[edge];
    const Ray line{triangle.Corners[edge], along.Normalized()};
    const auto span = ClipRay(line, along.Length(), reach);
    if (!span) return;

    // About the convex shape, so that the numbers are small.
    const btVector3 from = ToBullet(PointAlong(line, span->Enter) - pose.Position);
    const btVector3 to = ToBullet(PointAlong(line, span->Leave) - pose.Position);
    // A triangle with two equal corners stands in for the segment. It is the second shape of the
    // pair, so the normal found points from the edge into the convex shape.
    btTriangleShape segment(from, to, to);
    segment.setMargin(0);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(static_cast<const btConvexShape*>(&convex.Native()), &segment, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(RigidPose{{}, pose.Rotation});
    input.m_transformB.setIdentity();
    btPointCollector nearest;
    detector.getClosestPoints(input, nearest, nullptr);
    if (!nearest.m_hasResult || nearest.m_distance > kContactReach) return;

    const Vector3 normal = FromBullet(nearest.m_normalOnBInWorld);
    if (Max(Dot(normal, triangle.Inward(edge)), Dot(normal, triangle.Beyond[edge])) > kWedgeTolerance) return;
    // On a nearly flat ridge a push straight down can pass the test above. With inward (-1, 0, 0),
    // beyond (1, -0.01, 0) and the face's normal up, a downward push has dots of 0 and 0.01, but
    // here gives 0.01 + 0.005 > 0 and is dropped; an upward one gives -0.015 and stays.
    if (Dot(normal, triangle.Inward(edge) + triangle.Beyond[edge] - triangle.Normal * kFlatSine) > 0) return;
    contacts.push_back({FromBullet(nearest.m_pointInWorld) + pose.Position, normal, -nearest.m_distance});
}

std::array<int, 3> Welded(Vector3 point) {
    const Vector3 scaled = point * kWeldsPerMetre;
    return {RoundToInt(scaled.x), RoundToInt(scaled.y), RoundToInt(scaled.z)};
}

}  // namespace

struct SurfaceGeometry::Library {
    // The tree keeps a pointer to the mesh, so the mesh is declared first and destroyed last.
    btTriangleMesh Mesh;
    std::optional<btBvhTriangleMeshShape> Tree;
};

SurfaceGeometry::SurfaceGeometry(const MeshData& mesh, Vector3 scale)
    : ShapeGeometry(mesh.CalculateBounds().Transformed({}, {}, scale)), m_Library(std::make_unique<Library>()) {
    // An odd number of negative scales turns the winding round, so two corners are swapped to keep
    // the fronts outside. A scale of (-1, 1, 1) does this; (-1, -1, 1) does not.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (size_t first = 0; first + 2 < mesh.Triangles.size(); first += 3) {
        const auto corner = [&](size_t i) { return Scale(mesh.Vertices.at(mesh.Triangles[first + i]), scale); };
        const Vector3 a = corner(0), b = corner(mirrored ? 2 : 1), c = corner(mirrored ? 1 : 2);
        m_Triangles.push_back({{a, b, c}, Cross((b - a).Normalized(), (c - a).Normalized()).Normalized(), {}});
        m_Library->Mesh.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    }
    // Built only once all triangles are in, since the tree is made from what the mesh holds at
    // this moment.
    m_Library->Tree.emplace(&m_Library->Mesh, true);
    FindRidges();
}

SurfaceGeometry::~SurfaceGeometry() = default;

btCollisionShape& SurfaceGeometry::Native() const {
    return *m_Library->Tree;
}

void SurfaceGeometry::FindRidges() {
    using EdgeKey = std::pair<std::array<int, 3>, std::array<int, 3>>;
    // Edges still waiting for a neighbour. The pointers hold because m_Triangles does not grow in
    // here.
    std::map<EdgeKey, std::pair<Triangle*, int>> unmatched;
    for (Triangle& triangle : m_Triangles) {
        if (triangle.Normal == Vector3::Zero) continue;
        for (int edge = 0; edge < 3; ++edge) {
            const auto from = Welded(triangle.Corners[edge]), to = Welded(triangle.Corners[(edge + 1) % 3]);
            // Neighbours wound the same way run along their shared edge in opposite directions,
            // hence the swapped key. Extracting uses the pair up, and what is left at the end is
            // the rim.
            const auto twin = unmatched.extract({to, from});
            if (!twin) {
                unmatched.try_emplace({from, to}, &triangle, edge);
                continue;
            }
            const Vector3 beyond = twin.mapped().first->Inward(twin.mapped().second);
            // Only the later of the two triangles is marked, so a ridge pushes once. The dot is
            // the sine by which the neighbour drops below this plane: -1 for a square edge,
            // positive for a hollow, which is left alone.
            if (Dot(beyond, triangle.Normal) < -kFlatSine) triangle.Beyond[edge] = beyond;
        }
    }
    // A rim counts as a gentle slope, since the next piece of road may well lie right against it.
    for (const auto& [key, rim] : unmatched) {
        const auto [triangle, edge] = rim;
        // Drops one for every two outward: with inward (-1, 0, 0) and the normal up, this is about
        // (0.89, -0.45, 0). A sideways push against the rim then fails the wedge test, while an
        // upward one passes.
        triangle->Beyond[edge] = -(triangle->Inward(edge) * 2 + triangle->Normal).Normalized();
    }
}

std::optional<SurfaceHit> SurfaceGeometry::Raycast(const Ray& ray, float length) const {
    std::optional<SurfaceHit> nearest;
    const auto test = [&](size_t index) {
        const auto distance = Pierce(m_Triangles[index], ray);
        // Pierce looks both ways along the line, so hits behind the origin are dropped here.
        if (!distance || *distance < 0 || *distance > length) return;
        // Shortening the ray at each hit leaves the nearest one, in whatever order the triangles
        // come.
        length = *distance;
        nearest = SurfaceHit{length, PointAlong(ray, length), m_Triangles[index].Normal};
    };
    if (m_Triangles.size() <= kFewTriangles) {
        for (size_t i = 0; i < m_Triangles.size(); ++i) test(i);
    } else if (const auto span = ClipRayNear(ray, length)) {
        TriangleVisitor visitor(test);
        const btVector3 from = ToBullet(PointAlong(ray, span->Enter));
        // The extra centimetre keeps a surface right at the end from being lost to rounding, and
        // gives the segment some length where it enters and leaves at one point. Anything found
        // past the real length is refused by the test, which measures from the ray's own origin.
        m_Library->Tree->performRaycast(&visitor, from, ToBullet(PointAlong(ray, span->Leave + 0.01f)));
    }
    return nearest;
}

void SurfaceGeometry::FindContacts(const ShapeGeometry& convex, const RigidPose& pose,
                                   std::vector<ShapeContact>& contacts) const {
    Bounds reach = pose.ToWorld(convex.LocalBounds());
    // Widened so that the tree also offers triangles that are close but not yet touching; the
    // ridges are clipped to the same box.
    reach.Extents += Vector3::One * kContactReach;
    TriangleVisitor visitor([&](size_t index) {
        const Triangle& triangle = m_Triangles[index];
        TouchFace(triangle, convex, pose, contacts);
        for (int edge = 0; edge < 3; ++edge) {
            if (triangle.Beyond[edge] != Vector3::Zero) TouchRidge(triangle, edge, convex, pose, reach, contacts);
        }
    });
    m_Library->Tree->processAllTriangles(&visitor, ToBullet(reach.Min()), ToBullet(reach.Max()));
}

}  // namespace platform
