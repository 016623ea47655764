#pragma once

#include <vector>

#include "platform/core/Geometry.h"

namespace platform {

/// The shape of a mesh. The primitives are centred on the origin, and the round ones stand along y.
struct MeshData {
    std::vector<Vector3> Vertices;
    std::vector<Vector3> Normals;  // one for each vertex
    std::vector<int> Triangles;    // three vertex indices each, clockwise as seen from outside

    /// Each face is a grid of `divisions` by `divisions` cells, so that it can be dented.
    static MeshData Box(Vector3 size, int divisions = 1);
    /// Faces up; `size` is along x and z.
    static MeshData Plane(Vector2 size, int divisions = 1);
    static MeshData Cylinder(float radius, float height, int segments = 24);
    static MeshData Sphere(float radius, int segments = 24);
    /// `height` includes both caps.
    static MeshData Capsule(float radius, float height, int segments = 24);

    /// Gives each vertex the mean normal of the triangles that use it, weighted by their areas.
    void RecalculateNormals();
    /// Zero for an empty mesh.
    Bounds CalculateBounds() const;

    bool operator==(const MeshData&) const = default;
};

}  // namespace platform
