#pragma once

#include "game/Module.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ObjectTemplate.h"

namespace game {

enum class MaterialTypeEnum {
    Plaster,
    Metall,
    Folliage,
    Rock,
    Wood,
    Brick,
    Concrete,
    Dirt,
    Glass,
    Water,
    Zombie,
    Human,
};

/// Says what the collider on its object is made of.
class MaterialTypeNew final : public SceneComponent {
public:
    MaterialTypeEnum TypeOfMaterial = MaterialTypeEnum::Plaster;

    static void Describe(TypeBuilder<MaterialTypeNew>& type);
};

struct ImpactInfo {
    MaterialTypeEnum MaterialType = MaterialTypeEnum::Plaster;
    Ref<ObjectTemplate> ImpactEffect;

    static void Describe(TypeBuilder<ImpactInfo>& type);
};

/// Leaves the effect of the surface that a bullet points at, anew in every frame in which one is within reach.
class BulletHitIdentify final : public SceneComponent {
public:
    std::vector<ImpactInfo> ImpactElemets;
    float BulletDistance = 100;     // m
    Ref<SceneObject> BulletTarget;  // the ray runs along its forward axis

    RayHit hits;

    static void Describe(TypeBuilder<BulletHitIdentify>& type);

    /// That of the first entry for the object's material; none without either.
    Ref<ObjectTemplate> GetImpactEffect(const SceneObject& impacted) const;

private:
    void OnFrame() override;
};

}  // namespace game
