#pragma once

#include <unordered_map>

#include "platform/scene/SceneComponent.h"
#include "vehicles/ground/GroundConfig.h"

namespace platform {
class TerrainCollider;
}

namespace vehicles {

/// Tells wheels what the colliders on its object are made of.
class IGroundEntity : public SceneComponent {
public:
    virtual const SharedGroundConfig& GetGroundConfig(Vector3 position) const = 0;
};

/// One surface all over.
class ObjectGroundEntity final : public IGroundEntity {
public:
    vehicles::GroundType GroundType = GroundType::Default;

    static void Describe(TypeBuilder<ObjectGroundEntity>& type);

    const SharedGroundConfig& GetGroundConfig(Vector3 position) const override;
};

struct TerrainGroundConfig {
    std::string Caption;
    std::uint8_t TextureIndex = 0;  // of a layer of the terrain
    vehicles::GroundType GroundType = GroundType::Default;

    static void Describe(TypeBuilder<TerrainGroundConfig>& type);
};

/// A terrain whose painted layers decide the surface, cell by cell.
class TerrainGroundEntity final : public IGroundEntity {
public:
    GroundType DefaultType = GroundType::Asphalt;  // of layers without an entry, and outside the baked map
    std::vector<TerrainGroundConfig> GroundConfigs;

    // Baked by `CacheDominantTextures`.
    std::vector<std::uint8_t> DominateTextures;  // the strongest layer of each cell, at x × map height + z
    float StepX = 0;                             // m per cell
    float StepZ = 0;

    static void Describe(TypeBuilder<TerrainGroundEntity>& type);

    const SharedGroundConfig& GetGroundConfig(Vector3 position) const override;
    void CacheDominantTextures();

private:
    void OnCreate() override;

    GroundType TypeAt(Vector3 position) const;

    std::unordered_map<std::uint8_t, GroundType> m_TypeByTexture;
    Ref<TerrainCollider> m_Terrain;
    Vector3 m_TerrainPosition;
};

}  // namespace vehicles
