#pragma once

#include "vehicles/damage/DamageableObject.h"

namespace platform {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace platform

namespace vehicles {

class VehicleSFX;
enum class GlassShardsType;

/// A pane of glass. Broken, it looks cracked or is gone, throws shards and is heard.
class GlassDO : public DamageableObject {
public:
    Ref<Material> BrokenGlassMaterial;    // optional; without it a broken pane is hidden
    Ref<ParticleSystem> ShardsParticles;  // optional, on an object of its own
    int GlassMaterialIndex = 0;           // which of the renderer's materials is the glass
    GlassShardsType SoundShardsType{};

    static void Describe(TypeBuilder<GlassDO>& type);

    void InitDamageObject() override;
    void RestoreObject() override;

protected:
    void DoDeath() override;

    /// The one on the pane's own object, or none.
    Ref<MeshRenderer> Renderer() const { return m_Renderer; }
    Ref<Material> DefaultGlassMaterial() const { return m_DefaultGlassMaterial; }
    void SetGlassMaterial(Ref<Material> material);

private:
    void ShowBroken(bool isBroken);

    Ref<MeshRenderer> m_Renderer;
    Ref<Material> m_DefaultGlassMaterial;
    Ref<VehicleSFX> m_Sound;
};

}  // namespace vehicles
