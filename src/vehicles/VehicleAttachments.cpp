/*
 * Small components that act on a vehicle or its parts. One sets the centre of mass once at the
 * start, one pushes the vehicle in the physics steps, and one turns its object towards a target
 * after each frame. The first two report an error and remove themselves when what they act on is
 * not found.
 */
#include "vehicles/VehicleAttachments.h"

#include "vehicles/VehicleController.h"

namespace vehicles {

void SetCOMRB::Describe(TypeBuilder<SetCOMRB>& type) {
    type.Field("ComPos", &SetCOMRB::ComPos);
}

void SetCOMRB::OnStart() {
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) return body->SetCenterOfMass(ComPos);
    Log::Error("[{0}.SetCOMRB] Without Rigidbody", Owner().Name());
    Destroy(this);
}

void AerodynamicForce::Describe(TypeBuilder<AerodynamicForce>& type) {
    type.Field("MaxForvardForce", &AerodynamicForce::MaxForvardForce)
        .Field("MaxUpForce", &AerodynamicForce::MaxUpForce)
        .Field("MaxSpeed", &AerodynamicForce::MaxSpeed);
}

void AerodynamicForce::OnStart() {
    m_Vehicle = GetComponentInParent<VehicleController>();
    if (m_Vehicle) return;
    Log::ErrorAt(this, "VehicleController not found");
    Destroy(this);
}

void AerodynamicForce::OnPhysicsStep() {
    // The speed is a length without a sign, so driving backwards pushes as well; 50 m/s of 100
    // gives half the force, and 150 no more than the full one.
    const float share = Clamp01(m_Vehicle->CurrentSpeed() / MaxSpeed);
    if (share == 0) return;
    const Vector3 force = Owner().TransformDirection({0, MaxUpForce, MaxForvardForce});
    // Applied at this object's place, so its distance from the centre of mass can also turn the
    // vehicle.
    m_Vehicle->RB()->AddForceAt(force * share, Owner().Position());
}

void LookAtTransform::Describe(TypeBuilder<LookAtTransform>& type) {
    type.Field("TargetTransform", &LookAtTransform::TargetTransform)
        .Field("LocalPositionOffset", &LookAtTransform::LocalPositionOffset)
        .Field("RotationOffset", &LookAtTransform::RotationOffset);
}

void LookAtTransform::OnAfterFrame() {
    if (!TargetTransform) return;
    Vector3 toTarget = TargetTransform->Position() - Owner().Position();
    // The rotation set below is relative to the parent, so the direction has to be too.
    if (const Ref<SceneObject> parent = Owner().Parent()) toTarget = parent->InverseTransformDirection(toTarget);
    Owner().SetLocalRotation(Quaternion::LookRotation(toTarget + LocalPositionOffset) *
                             Quaternion::Euler(RotationOffset));
}

}  // namespace vehicles
