#pragma once

#include "platform/core/MeshData.h"
#include "platform/physics/Collider.h"

namespace platform {

/// The shape and paint of a terrain, which reaches from its object's origin along +x and +z.
struct TerrainData {
    using Grid = std::vector<std::vector<float>>;  // rows along z, of values along x

    Vector3 Size{100, 10, 100};        // m; y is the height that a value of 1 stands for
    Grid Heights{{0, 0}, {0, 0}};      // at points that are spread evenly from edge to edge
    std::vector<Grid> TextureWeights;  // for each texture layer, its weight in every cell of the weight map

    static void Describe(TypeBuilder<TerrainData>& type);
    /// Refuses grids that are ragged or too small.
    void OnAfterDeserialize() const;

    int TextureLayerCount() const { return int(TextureWeights.size()); }
    /// Cells along x.
    int WeightMapWidth() const { return WeightMapHeight() > 0 ? int(TextureWeights[0][0].size()) : 0; }
    /// Cells along z.
    int WeightMapHeight() const { return TextureWeights.empty() ? 0 : int(TextureWeights[0].size()); }
    float TextureWeight(int x, int z, int layer) const { return TextureWeights.at(layer).at(z).at(x); }

    MeshData BuildMesh() const;
};

/// Hilly ground. If its object has a renderer without a mesh, that gets the ground's mesh, so that it can be seen.
class TerrainCollider final : public Collider {
public:
    static void Describe(TypeBuilder<TerrainCollider>& type);

    const TerrainData& Data() const { return m_Data; }

private:
    void OnCreate() override;
    std::unique_ptr<ShapeGeometry> BuildGeometry(Vector3 scale, bool isScenery) const override;

    TerrainData m_Data;
    std::shared_ptr<Mesh> m_ShownMesh;
};

}  // namespace platform
