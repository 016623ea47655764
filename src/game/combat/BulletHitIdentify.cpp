/*
 * Casts a ray from BulletTarget in each frame, looks up the effect for the material it hits, and
 * places a short-lived copy of that effect on the surface.
 */
#include "game/combat/BulletHitIdentify.h"

namespace game {
namespace {

// Each frame with a hit adds its own copy, so at 60 frames a second about 600 can exist at once.
constexpr float kEffectSeconds = 10;

}  // namespace

void MaterialTypeNew::Describe(TypeBuilder<MaterialTypeNew>& type) {
    type.Field("TypeOfMaterial", &MaterialTypeNew::TypeOfMaterial);
}

void ImpactInfo::Describe(TypeBuilder<ImpactInfo>& type) {
    type.Field("MaterialType", &ImpactInfo::MaterialType).Field("ImpactEffect", &ImpactInfo::ImpactEffect);
}

void BulletHitIdentify::Describe(TypeBuilder<BulletHitIdentify>& type) {
    type.Field("ImpactElemets", &BulletHitIdentify::ImpactElemets)
        .Field("BulletDistance", &BulletHitIdentify::BulletDistance)
        .Field("BulletTarget", &BulletHitIdentify::BulletTarget);
}

Ref<ObjectTemplate> BulletHitIdentify::GetImpactEffect(const SceneObject& impacted) const {
    const Ref<MaterialTypeNew> material = impacted.GetComponent<MaterialTypeNew>();
    if (!material) return {};
    for (const ImpactInfo& info : ImpactElemets) {
        if (info.MaterialType == material->TypeOfMaterial) return info.ImpactEffect;
    }
    return {};
}

void BulletHitIdentify::OnFrame() {
    if (!BulletTarget) return;
    hits = Physics::Raycast({BulletTarget->Position(), BulletTarget->Forward()}, BulletDistance);
    const Ref<ObjectTemplate> effect = hits ? GetImpactEffect(hits.Collider->Owner()) : nullptr;
    // Covers a miss, an object without a material, a material without an entry, and an entry
    // without an effect.
    if (!effect) return;
    // Turns the effect's forward axis along the surface normal, away from what was hit.
    DestroyAfter(effect->Instantiate({.Position = hits.Point, .Rotation = Quaternion::LookRotation(hits.Normal)}),
                 kEffectSeconds);
}

}  // namespace game
