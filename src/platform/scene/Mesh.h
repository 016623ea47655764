#pragma once

#include "platform/core/MeshData.h"
#include "platform/scene/DataAsset.h"

namespace platform {

/// A shape that renderers draw and colliders collide with. Content gives a primitive, which fills a box of `Size`:
///
///     {"Primitive": "Box", "Size": [1.8, 0.6, 4], "Divisions": 6}     also Plane, Cylinder, Sphere and Capsule
///     {"Primitive": "Cylinder", "Size": [0.7, 0.25, 0.7], "Rotation": [0, 0, 90]}     a wheel
///     {"Primitive": "Box", "Size": [1.6, 0.5, 2], "Taper": [0.8, 0.6], "Center": [0, 1, 0]}     a cabin
///
/// or its own triangles, clockwise from outside, which are shaded flat unless they are `"Smooth": true`:
///
///     {"Vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "Triangles": [0, 1, 2]}
///
/// `Divisions` counts the cells along a flat face, or the segments around a round shape. `Taper` scales x and z at the
/// top. `Slots` lists how many triangles each material of a renderer takes; one more material takes the rest.
class Mesh final : public DataAsset {
public:
    Mesh() = default;
    /// Works out the normals when `data` has none.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return m_Data; }
    const std::vector<Vector3>& Vertices() const { return m_Data.Vertices; }
    const Bounds& LocalBounds() const { return m_Bounds; }
    const std::vector<int>& Slots() const { return m_Slots; }
    /// Grows with every change, so that whoever keeps something made from the mesh knows when to make it again.
    int Version() const { return m_Version; }

    /// A mesh of the caller's own, to deform without touching those who share this one.
    std::shared_ptr<Mesh> Copy() const;
    /// Moves the vertices, whose number must stay the same; the bounds follow. Allocates nothing.
    void SetVertices(const std::vector<Vector3>& vertices);
    void RecalculateNormals();

    Json ToReference() const override;

private:
    void ReadDocument(const Json& json, Reader& reader) override;
    void Assign(MeshData data);

    MeshData m_Data;
    Bounds m_Bounds;
    std::vector<int> m_Slots;
    int m_Version = 0;
};

}  // namespace platform
