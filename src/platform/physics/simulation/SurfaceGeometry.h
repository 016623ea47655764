#pragma once

#include <array>
#include <vector>

#include "platform/physics/simulation/RigidPose.h"
#include "platform/physics/simulation/ShapeGeometry.h"

namespace platform {

/// A mesh as it is, solid from the front of its triangles. Only what has no body can be one.
///
/// It makes its own contacts. Bullet takes each triangle for a shape of its own, so even with its edge correction a
/// sliding panel trips over seams or drops through. Here the faces push only along their normals, and the only edges
/// that push are those that stand out.
class SurfaceGeometry final : public ShapeGeometry {
public:
    SurfaceGeometry(const MeshData& mesh, Vector3 scale);
    ~SurfaceGeometry() override;

    std::optional<SurfaceHit> Raycast(const Ray& ray, float length) const override;
    btCollisionShape& Native() const override;
    const SurfaceGeometry* AsSurface() const override { return this; }

    /// Adds where a convex shape touches the surface or nearly does. Everything is in the surface's frame, and the
    /// normals point into the convex shape.
    void FindContacts(const ShapeGeometry& convex, const RigidPose& pose, std::vector<ShapeContact>& contacts) const;

    struct Triangle {
        std::array<Vector3, 3> Corners;
        Vector3 Normal;
        /// For each edge that stands out, the direction in which the surface goes on beyond it; otherwise zero.
        std::array<Vector3, 3> Beyond;

        /// The direction from an edge into the triangle. Edge `i` starts at corner `i`.
        Vector3 Inward(int edge) const { return Cross(Normal, Corners[(edge + 1) % 3] - Corners[edge]).Normalized(); }
    };

private:
    struct Library;

    void FindRidges();

    std::vector<Triangle> m_Triangles;
    std::unique_ptr<Library> m_Library;
};

}  // namespace platform
