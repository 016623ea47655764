/*
 * Turns a grid of heights into a triangle mesh that serves both for collision and, where the
 * object has a mesh source without a mesh, for display. OnAfterDeserialize checks the grids, and
 * BuildMesh relies on that check for its divisions and indices.
 */
#include "platform/physics/TerrainCollider.h"

#include <algorithm>
#include <stdexcept>

#include "platform/physics/simulation/ShapeGeometry.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshSource.h"

namespace platform {
namespace {

// An empty grid passes when no rows are asked for, as there is no row left to compare.
bool HasShape(const TerrainData::Grid& grid, size_t columns, size_t rows) {
    return grid.size() == rows &&
           std::all_of(grid.begin(), grid.end(), [&](auto& row) { return row.size() == columns; });
}

}  // namespace

void TerrainData::Describe(TypeBuilder<TerrainData>& type) {
    type.Field("Size", &TerrainData::Size)
        .Field("Heights", &TerrainData::Heights)
        .Field("TextureWeights", &TerrainData::TextureWeights);
}

void TerrainData::OnAfterDeserialize() const {
    // The tests run from left to right, so Heights[0] is read only once it exists. Two is the
    // least because BuildMesh divides by the number of rows and columns less one.
    if (Heights.size() < 2 || Heights[0].size() < 2 || !HasShape(Heights, Heights[0].size(), Heights.size())) {
        throw std::invalid_argument("Heights needs two or more rows of equal length, with two or more values each");
    }
    for (const Grid& layer : TextureWeights) {
        // The expected size comes from the first layer, which is also compared with itself, so its
        // own ragged rows are caught too.
        if (HasShape(layer, size_t(WeightMapWidth()), size_t(WeightMapHeight()))) continue;
        throw std::invalid_argument("all layers of TextureWeights need the same number of rows, all of equal length");
    }
}

MeshData TerrainData::BuildMesh() const {
    const int rows = int(Heights.size()), columns = int(Heights[0].size());
    MeshData mesh;
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            const Vector3 share{float(x) / float(columns - 1), Heights[z][x], float(z) / float(rows - 1)};
            // With the default Size, the middle of three columns at a height of 0.5 lands at x =
            // 50, y = 5.
            mesh.Vertices.push_back(Scale(share, Size));
            // Each later vertex closes the cell between itself and its neighbours at lower x and
            // z; the first row and column have none.
            if (x == 0 || z == 0) continue;
            const int here = z * columns + x, behind = here - columns;
            // In a grid three columns wide, x = 1 and z = 1 give here = 4 and behind = 1, so the
            // triangles are 0, 3, 4 and 0, 4, 1, wound the same way.
            mesh.Triangles.insert(mesh.Triangles.end(), {behind - 1, here - 1, here, behind - 1, here, behind});
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

void TerrainCollider::Describe(TypeBuilder<TerrainCollider>& type) {
    type.Base<Collider>().Field("Data", &TerrainCollider::m_Data);
}

void TerrainCollider::OnCreate() {
    Collider::OnCreate();
    const Ref<MeshSource> source = GetComponent<MeshSource>();
    // A mesh that is already set is kept.
    if (!source || source->CurrentMesh()) return;
    m_ShownMesh = std::make_shared<Mesh>(m_Data.BuildMesh());
    source->SetMesh(m_ShownMesh);
}

std::unique_ptr<ShapeGeometry> TerrainCollider::BuildGeometry(Vector3 scale, bool isScenery) const {
    return ShapeGeometry::OfMesh(m_Data.BuildMesh(), scale, isScenery);
}

}  // namespace platform
