/*
 * Keeps the health of a vehicle's parts and tells listeners when it changes or runs out. Damage
 * and Kill both end in Death once no health is left, and RestoreObject returns to the health
 * recorded by InitDamageObject.
 */
#include "vehicles/damage/DamageableObject.h"

#include <numeric>

#include "platform/render/MeshRenderer.h"

namespace vehicles {

void DamageableObject::Describe(TypeBuilder<DamageableObject>& type) {
    type.Field("Health", &DamageableObject::Health)
        .Field("MaxDamage", &DamageableObject::MaxDamage)
        .Operation("SetDamage", &DamageableObject::SetDamage)
        .Operation("Kill", &DamageableObject::Kill)
        .Operation("RestoreObject", &DamageableObject::RestoreObject)
        .Value("HealthPercent", &DamageableObject::HealthPercent);
}

// The flag is set before the mesh is looked up, so a part found without vertices keeps its origin
// for good.
Vector3 DamageableObject::CalculateLocalCenterPoint() {
    if (std::exchange(m_LocalCenterPointIsCalculated, true)) return m_LocalCenterPoint;
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    const Ref<Mesh> mesh = renderer ? renderer->CurrentMesh() : nullptr;
    if (mesh && !mesh->Vertices().empty()) {
        const std::vector<Vector3>& vertices = mesh->Vertices();
        m_LocalCenterPoint = std::accumulate(vertices.begin(), vertices.end(), Vector3::Zero) / float(vertices.size());
    }
    return m_LocalCenterPoint;
}

void DamageableObject::InitDamageObject() {
    if (std::exchange(m_IsInited, true)) return;
    m_InitHealth = Health;
    m_HealthPercent = 1;
}

// With 30 of 100 health left, a hit of 50 leaves -20: the percentage is clamped to 0, and
// listeners hear -50, not -30. They hear of the change before the death.
void DamageableObject::SetDamage(float damage) {
    if (IsDead()) return;
    damage = GetClampedDamage(damage);
    Health -= damage;
    m_HealthPercent = Clamp01(Health / m_InitHealth);
    OnChangeHealthAction.Raise(-damage);
    if (IsDead()) Death();
}

void DamageableObject::Kill() {
    if (IsDead()) return;
    OnChangeHealthAction.Raise(-Health);
    m_HealthPercent = Health = 0;
    Death();
}

void DamageableObject::Death() {
    OnDeathAction.Raise();
    DoDeath();
}

void DamageableObject::RestoreObject() {
    const float change = m_InitHealth - Health;
    if (!m_IsInited || change == 0) return;
    Health = m_InitHealth;
    m_HealthPercent = 1;
    OnChangeHealthAction.Raise(change);
}

void DamageableObject::OnCreate() {
    InitDamageObject();
    CalculateLocalCenterPoint();
}

void MoveableDO::MoveObject(Vector3 damageVelocity) {
    Owner().SetLocalPosition(Owner().LocalPosition() + damageVelocity);
}

// The place is put back even when the health is full and the base class returns early, since a
// part can be moved without being damaged.
void MoveableDO::RestoreObject() {
    if (!IsInited()) return;
    DamageableObject::RestoreObject();
    Owner().SetLocalPosition(m_InitialPos);
}

void MoveableDO::OnCreate() {
    DamageableObject::OnCreate();
    RememberPlace();
}

}  // namespace vehicles
