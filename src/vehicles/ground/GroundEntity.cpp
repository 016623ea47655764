/*
 * Tells which surface lies at a point, either one type for a whole object or, on terrain, the type
 * tied to the strongest texture there. CacheDominantTextures bakes the strongest layer of each
 * weight map cell into a list kept with the content. At run time OnCreate maps textures to types,
 * and TypeAt turns a position into a cell, a texture and a type. GroundDetection then supplies the
 * config.
 */
#include "vehicles/ground/GroundEntity.h"

#include "platform/physics/TerrainCollider.h"
#include "vehicles/ground/GroundDetection.h"

namespace vehicles {
namespace {

/// The first of the strongest layers.
std::uint8_t DominantLayer(const TerrainData& data, int x, int z) {
    int dominant = 0;
    for (int layer = 1; layer < data.TextureLayerCount(); ++layer) {
        if (data.TextureWeight(x, z, layer) > data.TextureWeight(x, z, dominant)) dominant = layer;
    }
    // Stored in eight bits, which holds layer indices up to 255.
    return std::uint8_t(dominant);
}

}  // namespace

void ObjectGroundEntity::Describe(TypeBuilder<ObjectGroundEntity>& type) {
    type.Base<IGroundEntity>().Field("GroundType", &ObjectGroundEntity::GroundType);
}

const SharedGroundConfig& ObjectGroundEntity::GetGroundConfig(Vector3) const {
    return GroundDetection::GetGroundConfig(GroundType);
}

void TerrainGroundConfig::Describe(TypeBuilder<TerrainGroundConfig>& type) {
    type.Field("Caption", &TerrainGroundConfig::Caption)
        .Field("TextureIndex", &TerrainGroundConfig::TextureIndex)
        .Field("GroundType", &TerrainGroundConfig::GroundType);
}

void TerrainGroundEntity::Describe(TypeBuilder<TerrainGroundEntity>& type) {
    type.Base<IGroundEntity>()
        .Field("DefaultType", &TerrainGroundEntity::DefaultType)
        .Field("GroundConfigs", &TerrainGroundEntity::GroundConfigs)
        .Field("DominateTextures", &TerrainGroundEntity::DominateTextures)
        .Field("StepX", &TerrainGroundEntity::StepX)
        .Field("StepZ", &TerrainGroundEntity::StepZ)
        .Operation("CacheDominantTextures", &TerrainGroundEntity::CacheDominantTextures);
}

const SharedGroundConfig& TerrainGroundEntity::GetGroundConfig(Vector3 position) const {
    return GroundDetection::GetGroundConfig(TypeAt(position));
}

void TerrainGroundEntity::CacheDominantTextures() {
    // Needs a TerrainCollider on the same object; its presence isn't checked here.
    const TerrainData& data = GetComponent<TerrainCollider>()->Data();
    const int width = data.WeightMapWidth();
    const int height = data.WeightMapHeight();
    // Metres per cell: 1000 m over 500 cells gives 2.
    StepX = data.Size.x / float(width);
    StepZ = data.Size.z / float(height);
    DominateTextures.clear();
    // Cells go in column by column, z running fastest. TypeAt relies on this order for its index,
    // so the two must change together.
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < height; ++z) DominateTextures.push_back(DominantLayer(data, x, z));
    }
    Log::Info("Dominant textures cached");
}

void TerrainGroundEntity::OnCreate() {
    for (const TerrainGroundConfig& config : GroundConfigs) {
        // The first type given for a texture stays, and a repeat is only reported.
        if (m_TypeByTexture.try_emplace(config.TextureIndex, config.GroundType).second) continue;
        Log::Error("[TerrainGroundDetection.GroundConfigs] The value [{0}] is already in the dictionary",
                   config.TextureIndex);
    }
    m_Terrain = GetComponent<TerrainCollider>();
    // Read once, so lookups take the terrain to stay where it was created.
    m_TerrainPosition = Owner().Position();
}

GroundType TerrainGroundEntity::TypeAt(Vector3 position) const {
    if (!m_Terrain) return DefaultType;
    const int width = m_Terrain->Data().WeightMapWidth();
    const int height = m_Terrain->Data().WeightMapHeight();
    // With the terrain at x 100 and 2 m cells, a position of x 106 falls in column 3.
    const int x = ToInt((position.x - m_TerrainPosition.x) / StepX);
    const int z = ToInt((position.z - m_TerrainPosition.z) / StepZ);
    // A bake that is absent, or whose size doesn't match the weight map, is ignored as a whole,
    // which also keeps the index below within the list.
    const bool isBaked = std::ssize(DominateTextures) == width * height;
    if (!isBaked || x < 0 || x >= width || z < 0 || z >= height) return DefaultType;

    // With a height of 512, column 3 and row 5 give index 1541. A texture that has no config
    // counts as the default type.
    const auto found = m_TypeByTexture.find(DominateTextures[x * height + z]);
    return found == m_TypeByTexture.end() ? DefaultType : found->second;
}

}  // namespace vehicles
