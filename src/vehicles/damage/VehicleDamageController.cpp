/*
 * Gathers the dentable meshes, colliders and parts of a vehicle as it starts, then turns contacts
 * into hits and works them off in order. OnCollision filters a contact and splits it into entries
 * of m_DamageQueue. CheckDamageQueue hands the oldest to DoSetDamage, at once for a contact that
 * begins and otherwise in the physics step, and then has FinalizeDamage show the outcome of the
 * whole batch. Nothing is queued until OnStart has run through, since hits need the lists and the
 * centre that it sets up.
 */
#include "vehicles/damage/VehicleDamageController.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/VehicleController.h"
#include "vehicles/damage/DamageableObject.h"
#include "vehicles/damage/DetachableObject.h"
#include "vehicles/support/Extensions.h"

namespace vehicles {
namespace {

constexpr float kImpulseScale = 0.001f;  // makes an impulse in N s comparable with a speed in m/s
// In m/s or kN s, after DamageFactor; a contact that is no stronger is dropped.
constexpr float kHarmlessStrength = 1;
constexpr float kLightMassRatio = 0.1f;  // a body up to this share of the vehicle's mass hits it less hard

template <class T>
bool IsListed(const std::vector<Ref<T>>& list, Ref<T> item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

void VehicleDamageController::Describe(TypeBuilder<VehicleDamageController>& type) {
    using Self = VehicleDamageController;
    type.Field("DamageFactor", &Self::DamageFactor)
        .Field("MaxCollisionMagnitude", &Self::MaxCollisionMagnitude)
        .Field("MaxImpulseMagnitude", &Self::MaxImpulseMagnitude)
        .Field("MaxDeformRadiusInMaxMag", &Self::MaxDeformRadiusInMaxMag)
        .Field("DeformMultiplier", &Self::DeformMultiplier)
        .Field("DamageDistanceCurve", &Self::DamageDistanceCurve)
        .Field("MaxContactPoints", &Self::MaxContactPoints)
        .Field("MaxDamageQueueCount", &Self::MaxDamageQueueCount)
        .Field("UseNoise", &Self::UseNoise)
        .Field("NoiseSize", &Self::NoiseSize)
        .Field("CalculateNormals", &Self::CalculateNormals)
        .Field("MoveCarWhileRestoring", &Self::MoveCarWhileRestoring)
        .Field("SmoothMeshRestore", &Self::SmoothMeshRestore)
        .Field("SmoothRestoreCurve", &Self::SmoothRestoreCurve)
        .Field("SmoothRestoreSpeed", &Self::SmoothRestoreSpeed)
        .Field("IgnoreDeformMeshes", &Self::IgnoreDeformMeshes)
        .Field("IgnoreDeformColliders", &Self::IgnoreDeformColliders)
        .Field("IgnoreFindInChildsMeshesAndColliders", &Self::IgnoreFindInChildsMeshesAndColliders)
        .Field("EnableLogAndGizmo", &Self::EnableLogAndGizmo)
        .Operation("RestoreCar", &Self::RestoreCar)
        .Operation("ForceRestoreCar", &Self::ForceRestoreCar);
}

// DamageFactor and the reach are read as a hit is applied, so new values also count for hits
// already queued. A tuning field added to the class needs its own line here, or the copy keeps its
// old value.
void VehicleDamageController::CopySettings(const VehicleDamageController& otherController) {
    DamageFactor = otherController.DamageFactor;
    MaxCollisionMagnitude = otherController.MaxCollisionMagnitude;
    MaxImpulseMagnitude = otherController.MaxImpulseMagnitude;
    MaxDeformRadiusInMaxMag = otherController.MaxDeformRadiusInMaxMag;
    DeformMultiplier = otherController.DeformMultiplier;
    DamageDistanceCurve = otherController.DamageDistanceCurve;
    MaxContactPoints = otherController.MaxContactPoints;
    MaxDamageQueueCount = otherController.MaxDamageQueueCount;
    UseNoise = otherController.UseNoise;
    NoiseSize = otherController.NoiseSize;
    CalculateNormals = otherController.CalculateNormals;
    MoveCarWhileRestoring = otherController.MoveCarWhileRestoring;
    SmoothMeshRestore = otherController.SmoothMeshRestore;
    SmoothRestoreCurve = otherController.SmoothRestoreCurve;
    SmoothRestoreSpeed = otherController.SmoothRestoreSpeed;
}

Ref<Rigidbody> VehicleDamageController::RB() const {
    return GetComponent<Rigidbody>();
}

Ref<VehicleController> VehicleDamageController::VehicleController() const {
    // Inside the class the method hides the type of the same name, hence the namespace in front of
    // it.
    return GetComponent<vehicles::VehicleController>();
}

Vector3 VehicleDamageController::CenterPoint() const {
    return Owner().TransformPoint(m_LocalCenterPoint.value_or(Vector3::Zero));
}

void VehicleDamageController::OnStart() {
    if (!VehicleController() || !RB()) {
        Log::ErrorAt(this, "[{0}] VehicleDamageController without a vehicle", Owner().Name());
        // m_IsInited stays false, so OnCollision turns back before it uses the vehicle, and
        // ForceRestoreCar does nothing.
        return SetEnabled(false);
    }
    // Panels that come loose take their mass off the vehicle, so both kinds of restore write this
    // value back.
    m_InitialMass = RB()->Mass;
    CollectMeshes();
    // Has to follow CollectMeshes, whose vertices it averages.
    m_LocalCenterPoint = FindLocalCenter();
    m_DetachableObjects = GetComponentsInChildren<DetachableObject>();
    m_MoveObjects = GetComponentsInChildren<MoveableDO>(Search::IncludeInactive);
    for (const Ref<DamageableObject>& part : GetComponentsInChildren<DamageableObject>()) {
        m_DamageableObjects.push_back({part});
    }
    m_IsInited = true;
}

/// A drawn mesh shares its copy with the collider beside it. Any other collider gets a copy of its own.
void VehicleDamageController::CollectMeshes() {
    // Starts with the ignored colliders and grows by those that share a drawn mesh, so the second
    // loop skips both kinds with one test.
    std::vector<Ref<MeshCollider>> takenColliders = IgnoreDeformColliders;
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
        SceneObject& object = renderer->Owner();
        if (!renderer->CurrentMesh() || IsListed(IgnoreDeformMeshes, renderer) || IsBelowIgnored(object)) continue;
        Ref<MeshCollider> collider = object.GetComponent<MeshCollider>();
        // An ignored collider keeps its shape while the mesh drawn beside it is still dented.
        if (IsListed(takenColliders, collider)) collider = nullptr;
        m_DamageableMeshes.emplace_back(object, *renderer->OwnMesh(), collider);
        if (!collider) continue;
        collider->SetMesh(renderer->OwnMesh());
        takenColliders.push_back(collider);
    }
    // Counts drawn meshes only, as the remaining colliders are added below. The start goes on
    // after the message.
    if (m_DamageableMeshes.empty()) {
        Log::ErrorAt(this, "DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)");
    }

    // The collider beside an ignored renderer was not taken above, so it is dented here unless it
    // is ignored itself.
    for (const Ref<MeshCollider>& collider : GetComponentsInChildren<MeshCollider>()) {
        if (!collider->CurrentMesh() || IsListed(takenColliders, collider) || IsBelowIgnored(collider->Owner()))
            continue;
        m_DamageableMeshes.emplace_back(collider->Owner(), *collider->CurrentMesh()->Copy(), collider);
    }
}

bool VehicleDamageController::IsBelowIgnored(const SceneObject& object) const {
    return std::ranges::any_of(IgnoreFindInChildsMeshesAndColliders, [&object](Ref<SceneObject> ignored) {
        return ignored && TransformExtensions::CheckParent(object, *ignored);
    });
}

/// Only a rough middle is needed, so each mesh counts as an unturned child of the vehicle.
std::optional<Vector3> VehicleDamageController::FindLocalCenter() const {
    // Averages over vertices, not meshes, so a finely divided mesh pulls the centre towards
    // itself: 100 vertices around z = 0 and 300 around z = 2 give 600 / 400 = 1.5.
    Vector3 sum;
    std::size_t count = 0;
    for (const DamageMeshData& mesh : m_DamageableMeshes) {
        // The vehicle's own mesh is already in its frame; its local position would only add where
        // the vehicle stands.
        const Vector3 offset = mesh.Transform == &Owner() ? Vector3::Zero : mesh.Transform->LocalPosition();
        for (const Vector3 vertex : mesh.InitialVerts) sum += vertex + offset;
        count += mesh.InitialVerts.size();
    }
    return count > 0 ? std::optional(sum / float(count)) : std::nullopt;
}

void VehicleDamageController::OnCollision(const Contact& col, bool fromStayCollistion) {
    const float speed = col.RelativeVelocity.Length();
    const float impulse = Clamp(col.Impulse.Length() * kImpulseScale, 0, MaxImpulseMagnitude);
    // A lasting contact can crush at hardly any speed, so the larger of the two measures counts.
    // At 0.5 m/s and 8000 N s the impulse comes to 8 and wins; a contact that begins goes by speed
    // alone.
    const bool isPressing = fromStayCollistion && impulse >= speed;
    if ((isPressing ? impulse : speed) * DamageFactor <= kHarmlessStrength) return;
    // The length is tested before the points are added, so with a limit of 200 and three points a
    // contact the queue can reach 203.
    if (!m_IsInited || std::ssize(m_DamageQueue) > MaxDamageQueueCount) return;
    if (!VehicleController()->IsLocalVehicle()) return;

    // Can be 0, and then the loop below never runs and 1 / count is not evaluated. With a limit of
    // 3 and two points, each hit carries half of the damage to parts.
    const int count = Clamp(MaxContactPoints, 0, int(col.Points.size()));
    const float massFactor = MassFactorOf(col.OtherBody);
    for (const ContactPoint& contact : col.Points.first(count)) {
        Vector3 force;
        Vector3 normal;
        if (!isPressing) {
            force = col.RelativeVelocity;
            normal = contact.Normal;
        } else if (impulse > speed) {
            normal = col.Impulse.Normalized();
            force = normal * impulse;
        }
        // The force of a lasting contact may point away from the centre. Force and normal are
        // turned round together, which keeps the angle between them that DoSetDamage measures.
        const bool pointsOutward = fromStayCollistion && Dot(force, contact.Point - CenterPoint()) > 0;
        const float inward = pointsOutward ? -1 : 1;
        m_DamageQueue.push_back({contact.Point, force * inward, normal * inward, massFactor, 1 / float(count)});
    }

    if (EnableLogAndGizmo)
        Log::Info(isPressing ? Format("impuls {0}", impulse) : Format("relativeVelocity {0}", speed));
    // Hits of a lasting contact wait for the next physics step.
    if (!fromStayCollistion) CheckDamageQueue();
}

float VehicleDamageController::MassFactorOf(Ref<Rigidbody> other) const {
    if (!other || other->IsKinematic) return 1;
    // Uses the vehicle's present mass, which shrinks as panels come loose. A ratio of 0.04 gives a
    // factor of 0.2, while a ratio above 0.1 gives the full 1.
    const float ratio = Clamp01(other->Mass / RB()->Mass);
    return ratio <= kLightMassRatio ? std::sqrt(ratio) : 1;
}

void VehicleDamageController::CheckDamageQueue() {
    for (int taken = 0; taken < MaxContactPoints && !m_DamageQueue.empty(); ++taken) {
        // Copied, because pop_front ends the life of the element that front refers to.
        const DamageData hit = m_DamageQueue.front();
        m_DamageQueue.pop_front();
        DoSetDamage(hit);
    }
    // DoSetDamage sets the flag only for a hit that had an effect. Clearing it here uploads a mesh
    // once for the batch, however many hits dented it.
    if (std::exchange(m_NeedFinalizeInThisFrame, false)) FinalizeDamage();
}

void VehicleDamageController::FinalizeDamage() {
    for (DamageMeshData& mesh : m_DamageableMeshes) {
        if (mesh.Damaged) mesh.Upload(CalculateNormals);
    }
    for (DamageableObjectData& part : m_DamageableObjects) part.ApplyDamage();
}

}  // namespace vehicles
