#include "platform/scene/Mesh.h"
#include "vehicles/damage/DamageableObject.h"
#include "vehicles/damage/DetachableObject.h"
#include "vehicles/damage/VehicleDamageController.h"

namespace vehicles {
namespace {

constexpr float kAimScale = 0.3f;       // so that a hit along the normal and straight at the centre has an aim of 0.6
constexpr float kGlancingAim = 0.02f;   // a hit that is aimed no better does nothing
constexpr float kDentPerForce = 0.01f;  // m, before the settings' factors

Vector3 WorldCenterOf(const DamageableObject& part) {
    return part.Owner().TransformPoint(part.LocalCenterPoint());
}

}  // namespace

/// A hit as it spreads through the vehicle.
struct VehicleDamageController::Impact {
    /// How much of the hit arrives at that offset from its point; none out of its reach.
    std::optional<float> WeightAt(Vector3 offset) const {
        const float share = offset.LengthSquared() / (Reach * Reach);
        return share < 1 ? std::optional(Falloff.Evaluate(share)) : std::nullopt;
    }

    Vector3 Point;
    Vector3 Push;  // m by which what lies at the point gives way
    float Damage;  // to what lies at the point
    float Reach;   // m
    const Curve& Falloff;
};

void VehicleDamageController::DoSetDamage(const DamageData& data) {
    if (!m_LocalCenterPoint) return;
    const Vector3 force = ClampLength(data.DamageForce, MaxCollisionMagnitude);
    const Vector3 direction = force.Normalized();
    const Vector3 toCenter = (CenterPoint() - data.DamagePoint).Normalized();
    const float facing = Clamp01(Dot(data.SurfaceNormal, direction));
    const float aim = facing * (Dot(direction, toCenter) + 1) * kAimScale;
    if (!(aim > kGlancingAim)) return;

    const float strength = force.Length() * DamageFactor * data.MassFactor;
    const Impact impact{.Point = data.DamagePoint,
                        .Push = force * (DamageFactor * aim * kDentPerForce * DeformMultiplier),
                        .Damage = aim * strength,
                        .Reach = MaxDeformRadiusInMaxMag * strength / MaxCollisionMagnitude,
                        .Falloff = DamageDistanceCurve};
    for (DamageMeshData& mesh : m_DamageableMeshes) {
        if (mesh.Transform) Dent(mesh, impact);
    }
    HurtParts(impact, data.DamageMultiplier);
    PushParts(impact);
    StrainPanels(impact);

    OnDamageAction.Raise(data);
    m_NeedFinalizeInThisFrame = true;
}

void VehicleDamageController::Dent(DamageMeshData& mesh, const Impact& impact) const {
    const Vector3 point = mesh.Transform->InverseTransformPoint(impact.Point);
    // The box is half as wide as the hit, so a mesh that only its weak rim would touch is spared.
    if (!mesh.Mesh->LocalBounds().Intersects(Bounds::FromSize(point, Vector3::One * impact.Reach))) return;

    const Vector3 push = mesh.Transform->InverseTransformDirection(impact.Push);
    const float frequency = float(NoiseSize);
    for (Vector3& vertex : mesh.Verts) {
        const std::optional<float> weight = impact.WeightAt(vertex - point);
        if (!weight) continue;
        const float noise = UseNoise ? PerlinNoise(frequency * vertex.x, frequency * vertex.y) + 0.5f : 1;
        vertex += push * (*weight * noise);
        mesh.Damaged = true;
    }
}

void VehicleDamageController::HurtParts(const Impact& impact, float share) {
    for (DamageableObjectData& entry : m_DamageableObjects) {
        const Ref<DamageableObject> part = entry.DamageableObject;
        if (!part || part->IsDead()) continue;
        if (const auto weight = impact.WeightAt(WorldCenterOf(*part) - impact.Point)) {
            entry.TrySetMaxDamage(impact.Damage * *weight * share);
        }
    }
}

void VehicleDamageController::PushParts(const Impact& impact) const {
    for (const Ref<MoveableDO>& part : m_MoveObjects) {
        // One that was never active does not know its place, so no restore could bring it back.
        if (!part || part->IsDead() || !part->IsInited()) continue;
        if (const auto weight = impact.WeightAt(WorldCenterOf(*part) - impact.Point)) {
            part->MoveObject(part->Owner().InverseTransformDirection(impact.Push) * *weight);
        }
    }
}

void VehicleDamageController::StrainPanels(const Impact& impact) const {
    for (const Ref<DetachableObject>& panel : m_DetachableObjects) {
        if (!panel) continue;
        const Vector3 point = panel->Owner().InverseTransformPoint(impact.Point);
        for (const Vector3 checkPoint : panel->DamageCheckPoints) {
            if (const auto weight = impact.WeightAt(checkPoint - point)) panel->SetDamageForce(impact.Damage * *weight);
        }
    }
}

}  // namespace vehicles
