/*
 * Turns a damageable pane into broken glass and back. Initialization looks up the renderer, its
 * original material and the car's sound; death and restoration then both go through ShowBroken,
 * which swaps the glass material or hides the renderer, and switches the shards' object. Without
 * an accepted renderer only the pane's look stays unchanged.
 */
#include "vehicles/lights/GlassDO.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "vehicles/car/CarController.h"
#include "vehicles/sound/VehicleSFX.h"

namespace vehicles {

void GlassDO::Describe(TypeBuilder<GlassDO>& type) {
    type.Base<DamageableObject>()
        .Field("BrokenGlassMaterial", &GlassDO::BrokenGlassMaterial)
        .Field("ShardsParticles", &GlassDO::ShardsParticles)
        .Field("GlassMaterialIndex", &GlassDO::GlassMaterialIndex)
        .Field("SoundShardsType", &GlassDO::SoundShardsType);
}

void GlassDO::InitDamageObject() {
    if (IsInited()) return;
    DamageableObject::InitDamageObject();
    if (ShardsParticles) ShardsParticles->Owner().SetActive(false);
    if (const Ref<CarController> car = GetComponentInParent<CarController>()) m_Sound = car->VehicleSFX();

    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    // An empty material list still admits index 0, with a null default material. With two
    // materials, index 2 is refused and m_Renderer stays null, so later material changes do
    // nothing.
    if (GlassMaterialIndex < 0 || GlassMaterialIndex >= Max(std::ssize(renderer->Materials()), 1)) {
        return Log::ErrorAt(this, "GlassMaterialIndex {0} names no material of the renderer", GlassMaterialIndex);
    }
    m_Renderer = renderer;
    m_DefaultGlassMaterial = renderer->Materials().empty() ? nullptr : renderer->Materials()[GlassMaterialIndex];
}

void GlassDO::RestoreObject() {
    if (!IsInited()) return;
    DamageableObject::RestoreObject();
    ShowBroken(false);
}

void GlassDO::DoDeath() {
    // Comes before Play because it activates the object the shards are on.
    ShowBroken(true);
    if (ShardsParticles) ShardsParticles->Play();
    if (m_Sound) m_Sound->PlayGlassShards(SoundShardsType, Owner().Position());
}

void GlassDO::SetGlassMaterial(Ref<Material> material) {
    if (m_Renderer) m_Renderer->SetMaterial(material, GlassMaterialIndex);
}

void GlassDO::ShowBroken(bool isBroken) {
    if (BrokenGlassMaterial) {
        SetGlassMaterial(isBroken ? BrokenGlassMaterial : m_DefaultGlassMaterial);
    } else if (m_Renderer) {
        m_Renderer->SetEnabled(!isBroken);
    }
    if (ShardsParticles) ShardsParticles->Owner().SetActive(isBroken);
}

}  // namespace vehicles
