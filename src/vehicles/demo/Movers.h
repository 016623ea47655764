#pragma once

#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace platform {
class Rigidbody;
}

namespace vehicles {

/// Keeps the rigid body on its object turning.
class RotateRB final : public SceneComponent {
public:
    Vector3 RotateVelocity;  // degrees a second about its own axes

    static void Describe(TypeBuilder<RotateRB>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Rigidbody> m_RB;
};

/// Shuttles the rigid body on its object between two points.
class MoveRB final : public SceneComponent {
public:
    Vector3 StartPosition;  // both in the parent's frame, as that stands at the start
    Vector3 EndPosition;
    float Speed = 10;                // m/s
    bool UseRBMovePosition = false;  // the body travels, and carries what stands on it, instead of being put there

    static void Describe(TypeBuilder<MoveRB>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Rigidbody> m_RB;
    Vector3 m_TargetPosition;  // both in the world
    Vector3 m_OtherEnd;
};

}  // namespace vehicles
