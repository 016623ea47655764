#pragma once

#include "perception/Module.h"
#include "platform/core/LayerMask.h"
#include "platform/scripting/Getter.h"

namespace platform {
struct RayHit;
}

namespace perception {

/// A marker that takes something off what passes it. While it is disabled it takes nothing.
class TDamper : public SceneComponent {
protected:
    /// The field's value with the marker as Self, and whoever is on the receiving end as Target.
    float Damping(const NumberGetterField& field, SceneObject& target) const;
};

/// Makes the collider on its object damp sight, light, noise and scent. Without one, a solid collider blocks the first
/// two entirely, and the other two not at all.
class Obstruction final : public TDamper {
public:
    static void Describe(TypeBuilder<Obstruction>& type);

    /// The one on the collider's own object, if any.
    static Ref<Obstruction> At(const RayHit& hit);
    /// The sum, not capped, of all obstructions between a position and a receiver; those on triggers count.
    static float GetNoiseDamp(Vector3 position, SceneObject& receiver, LayerMask layerMask);
    static float GetScentDamp(Vector3 position, SceneObject& receiver, LayerMask layerMask);

    float GetSightDamp(SceneObject& target) const { return Damping(m_SightDamping, target); }
    float GetNoiseDamp(SceneObject& target) const { return Damping(m_NoiseDamping, target); }
    float GetScentDamp(SceneObject& target) const { return Damping(m_ScentDamping, target); }

private:
    using Damp = float (Obstruction::*)(SceneObject&) const;

    static float Sum(Damp damp, Vector3 position, SceneObject& receiver, LayerMask layerMask);

    NumberGetterField m_SightDamping = 1;
    NumberGetterField m_NoiseDamping = 1;
    NumberGetterField m_ScentDamping = 1;
};

/// Makes its object harder to see.
class Camouflage final : public TDamper {
public:
    static void Describe(TypeBuilder<Camouflage>& type);

    float GetSightDamp(SceneObject& target) const { return Damping(m_SightDamping, target); }

private:
    NumberGetterField m_SightDamping = 0.5;
};

}  // namespace perception
