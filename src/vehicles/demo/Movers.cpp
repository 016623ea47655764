/*
 * Moves rigid bodies in the physics step: both components take or add the body at the start, then
 * work out each new pose from the one the body has now.
 */
#include "vehicles/demo/Movers.h"

#include "platform/physics/Rigidbody.h"

namespace vehicles {

void RotateRB::Describe(TypeBuilder<RotateRB>& type) {
    type.Field("RotateVelocity", &RotateRB::RotateVelocity);
}

void RotateRB::OnStart() {
    m_RB = Owner().GetOrAddComponent<Rigidbody>();
}

void RotateRB::OnPhysicsStep() {
    // Multiplying on the right turns the body in its own frame; the other order would turn it
    // about the world's axes.
    m_RB->MoveRotation(m_RB->Rotation() * Quaternion::Euler(RotateVelocity * Time::kFixedStep));
}

void MoveRB::Describe(TypeBuilder<MoveRB>& type) {
    type.Field("StartPosition", &MoveRB::StartPosition)
        .Field("EndPosition", &MoveRB::EndPosition)
        .Field("Speed", &MoveRB::Speed)
        .Field("UseRBMovePosition", &MoveRB::UseRBMovePosition);
}

void MoveRB::OnStart() {
    const Ref<SceneObject> parent = Owner().Parent();
    m_OtherEnd = parent ? parent->TransformPoint(StartPosition) : StartPosition;
    m_TargetPosition = parent ? parent->TransformPoint(EndPosition) : EndPosition;
    m_RB = Owner().GetOrAddComponent<Rigidbody>();
    m_RB->SetPosition(m_OtherEnd);
}

void MoveRB::OnPhysicsStep() {
    // Swapping before the move lets the body head back in the very step that finds it at its
    // target.
    if (Approximately(m_RB->Position(), m_TargetPosition)) std::swap(m_TargetPosition, m_OtherEnd);
    const Vector3 next = MoveTowards(m_RB->Position(), m_TargetPosition, Speed * Time::kFixedStep);
    UseRBMovePosition ? m_RB->MovePosition(next) : m_RB->SetPosition(next);
}

}  // namespace vehicles
