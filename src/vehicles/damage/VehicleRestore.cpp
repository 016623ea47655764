/*
 * Repairs a vehicle either in one go or as a routine spread over frames. The smooth way lifts and
 * rights the body first, then brings back the panels one after another and the movable parts, and
 * at last blends the dented meshes into their whole shape. Both ways end up in RestoreMeshes and
 * need the mass, lists and initial vertices that OnStart stored.
 */
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Mesh.h"
#include "vehicles/damage/DamageableObject.h"
#include "vehicles/damage/DetachableObject.h"
#include "vehicles/damage/VehicleDamageController.h"

namespace vehicles {
namespace {

constexpr Vector3 kLift = Vector3::Up;  // m
constexpr float kLiftPace = 2;          // times the pace of the dents
constexpr float kPanelInterval = 0.1f;  // s between the returns of panels that broke off

/// Hands a body back to the physics when the routine that holds this ends, or is cut short.
struct BodyRelease {
    ~BodyRelease() {
        if (Body) Body->IsKinematic = false;
    }

    Ref<Rigidbody> Body;
};

template <class Part>
void RestoreAll(const std::vector<Ref<Part>>& parts) {
    for (const Ref<Part>& part : parts) {
        if (part) part->RestoreObject();
    }
}

}  // namespace

void VehicleDamageController::RestoreCar() {
    // Cuts short a restore that is still running, so that two never move the same body; its
    // BodyRelease then gives the body back.
    StopAllRoutines();
    // At a speed of 0 the time in the loops below would never reach 1.
    const bool canTakeItsTime = m_IsInited && SmoothRestoreSpeed > 0 && Owner().IsActiveInHierarchy();
    if (SmoothMeshRestore && canTakeItsTime) {
        StartRoutine(SmoothRestoreCar());
    } else {
        ForceRestoreCar();
    }
    OnRestoreAction.Raise();
}

void VehicleDamageController::ForceRestoreCar() {
    // Before the start m_InitialMass is 0, and the body would be given that mass.
    if (!m_IsInited) return;
    Rigidbody& body = *RB();
    if (MoveCarWhileRestoring) {
        body.MovePosition(body.Position() + kLift);
        body.MoveRotation(UprightRotation());
    }
    RestoreMeshes();
    RestoreAll(m_DetachableObjects);
    RestoreDamageableObjects();
    RestoreAll(m_MoveObjects);
    body.Mass = m_InitialMass;
}

ResumableRoutine VehicleDamageController::SmoothRestoreCar() {
    const Ref<Rigidbody> body = RB();
    const BodyRelease release{body};
    body->Mass = m_InitialMass;
    body->SetVelocity(Vector3::Zero);
    body->SetAngularVelocity(Vector3::Zero);
    if (MoveCarWhileRestoring) {
        body->IsKinematic = true;
        // The lift advances with the physics steps and this routine with the frames, so it runs
        // apart and is waited for. At a speed of 2 it takes 1 / (2 * 2) = 0.25 s, the blending 0.5
        // s.
        const ResumableRoutine lift = StartRoutine(ChangeRigidbody());
        while (lift.IsRunning()) co_await NextFrame();
    }

    for (const Ref<DetachableObject> panel : m_DetachableObjects) {
        if (panel && panel->IsDetached()) co_await WaitSeconds(kPanelInterval);
        // Tested again, since the panel may have gone during the wait.
        if (panel) panel->RestoreObject();
    }
    RestoreAll(m_MoveObjects);

    // Each frame blends from this fixed start. Blending from the last result would bend the course
    // of the curve.
    std::vector<std::vector<Vector3>> dented;
    for (const DamageMeshData& mesh : m_DamageableMeshes) dented.push_back(mesh.Mesh->Vertices());
    for (float time = 0; time < 1;) {
        time += Time::Delta() * SmoothRestoreSpeed;
        BlendMeshes(dented, SmoothRestoreCurve.Evaluate(time));
        co_await NextFrame();
    }
    // The last step may carry the time past 1 and the curve need not end on the exact shape, so
    // the initial vertices are written back here.
    RestoreMeshes();
    RestoreDamageableObjects();
}

ResumableRoutine VehicleDamageController::ChangeRigidbody() {
    const Ref<Rigidbody> body = RB();
    const Vector3 start = body->Position();
    const Quaternion startRotation = Owner().Rotation();
    const Quaternion upright = UprightRotation();
    for (float time = 0; time < 1;) {
        time += Time::kFixedStep * SmoothRestoreSpeed * kLiftPace;
        body->MovePosition(Lerp(start, start + kLift, time));
        body->MoveRotation(Slerp(startRotation, upright, time));
        co_await NextPhysicsStep();
    }
}

Quaternion VehicleDamageController::UprightRotation() const {
    // Keeps the heading and drops pitch and roll.
    return Quaternion::AngleAxis(Owner().EulerAngles().y, Vector3::Up);
}

void VehicleDamageController::RestoreMeshes() {
    for (DamageMeshData& mesh : m_DamageableMeshes) {
        // A mesh that was never dented keeps the normals that it was made with.
        if (!mesh.Damaged && mesh.Mesh->Version() == 0) continue;
        mesh.Verts = mesh.InitialVerts;
        mesh.Upload(CalculateNormals);
    }
}

// Entries match by index, as the list of meshes is filled only at the start. The blend is not
// clamped: a vertex dented from 0 to 0.2 is at -0.02 for a blend of 1.1.
void VehicleDamageController::BlendMeshes(const std::vector<std::vector<Vector3>>& dented, float blend) {
    for (std::size_t index = 0; index < dented.size(); ++index) {
        DamageMeshData& mesh = m_DamageableMeshes[index];
        if (dented[index] == mesh.InitialVerts) continue;
        for (std::size_t vertex = 0; vertex < mesh.Verts.size(); ++vertex) {
            mesh.Verts[vertex] = LerpUnclamped(dented[index][vertex], mesh.InitialVerts[vertex], blend);
        }
        // Normals wait for RestoreMeshes, which spares working them out in each frame.
        mesh.Upload(false);
    }
}

void VehicleDamageController::RestoreDamageableObjects() {
    for (const DamageableObjectData& entry : m_DamageableObjects) {
        if (entry.DamageableObject) entry.DamageableObject->RestoreObject();
    }
}

}  // namespace vehicles
