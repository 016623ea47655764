/*
 * Raises awareness of tracked targets that are within a radius and not behind something solid, at
 * a rate that does not depend on how near they are.
 */
#include "perception/senses/SensorFeel.h"

#include "perception/Perception.h"
#include "perception/world/RayPath.h"

namespace perception {

void SensorFeel::Describe(TypeBuilder<SensorFeel>& type) {
    type.Base<TSensorAwareness>().Title("Feel").Field("m_Radius", &SensorFeel::m_Radius);
}

bool SensorFeel::CanFeel(Ref<SceneObject> target) const {
    if (!target || !m_Perception) return false;
    const SceneObject& self = m_Perception->Owner();
    // A target exactly at the radius still counts. Testing the distance first saves the ray for
    // targets within reach.
    if (Read(m_Radius) < Distance(self.Position(), target->Position())) return false;

    const RayHit hit = RayPath::Between(self.Position(), target->Position()).First(QueryFilter::Solid(m_LayerMask));
    return !hit || BelongsTo(hit, *target) || BelongsTo(hit, self);
}

void SensorFeel::RunUpdate(float deltaTime) {
    const float speed = Read(m_DetectionSpeed);
    m_Perception->ForEachTarget([&](SceneObject& target) {
        if (!CanFeel(target)) return;
        m_Perception->AddAwareness(target, speed * deltaTime);
        EventFeel.Raise(target);
    });
}

}  // namespace perception
