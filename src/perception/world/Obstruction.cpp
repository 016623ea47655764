/*
 * Adds up what markers take from noise and scent on the way to a receiver, and evaluates single
 * markers for other callers. Noise and scent share one walk along the path, and differ only in the
 * member function they hand to it.
 */
#include "perception/world/Obstruction.h"

#include "perception/world/RayPath.h"

namespace perception {

float TDamper::Damping(const NumberGetterField& field, SceneObject& target) const {
    return IsActiveAndEnabled() ? static_cast<float>(field.Get({Owner(), target})) : 0;
}

void Obstruction::Describe(TypeBuilder<Obstruction>& type) {
    type.Field("m_SightDamping", &Obstruction::m_SightDamping)
        .Field("m_NoiseDamping", &Obstruction::m_NoiseDamping)
        .Field("m_ScentDamping", &Obstruction::m_ScentDamping);
}

Ref<Obstruction> Obstruction::At(const RayHit& hit) {
    return hit.Collider->GetComponent<Obstruction>();
}

float Obstruction::GetNoiseDamp(Vector3 position, SceneObject& receiver, LayerMask layerMask) {
    // The name also fits this static function; the parameter type Damp selects the member
    // overload.
    return Sum(&Obstruction::GetNoiseDamp, position, receiver, layerMask);
}

float Obstruction::GetScentDamp(Vector3 position, SceneObject& receiver, LayerMask layerMask) {
    return Sum(&Obstruction::GetScentDamp, position, receiver, layerMask);
}

float Obstruction::Sum(Damp damp, Vector3 position, SceneObject& receiver, LayerMask layerMask) {
    const QueryFilter filter{layerMask, QueryTriggerInteraction::Collide};
    float sum = 0;
    for (const RayHit& hit : RayHits(RayPath::Between(position, receiver.Position()), filter)) {
        // Added once per hit, and colliders without a marker add nothing: markers of 1 and 0.5
        // with a bare wall between them give 1.5.
        if (const Ref<Obstruction> obstruction = At(hit)) sum += std::invoke(damp, *obstruction, receiver);
    }
    return sum;
}

void Camouflage::Describe(TypeBuilder<Camouflage>& type) {
    type.Field("m_SightDamping", &Camouflage::m_SightDamping);
}

}  // namespace perception
