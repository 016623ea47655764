#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// An upright capsule that walks: it slides along walls, climbs low steps and gentle slopes, and keeps to the ground
/// on the way down. It sets off triggers and stops bodies, but nothing pushes it. Colliders below its own object
/// never block it. To put it somewhere else, move the object.
class CharacterController final : public CapsuleCollider {
public:
    float SlopeLimit = 45;    // degrees
    float StepOffset = 0.3f;  // m

    /// What a move ran into.
    struct Touches {
        bool Below = false;
        bool Sides = false;
        bool Above = false;
    };

    static void Describe(TypeBuilder<CharacterController>& type);

    /// Moves the object by as much of `motion` (m) as there is room for, without gravity. Does nothing while disabled.
    Touches Move(Vector3 motion);
    /// Moves for this frame at the level part of `velocity` (m/s), and falls under gravity.
    void SimpleMove(Vector3 velocity);

    /// Both as of the last move.
    bool IsGrounded() const { return m_IsGrounded; }
    Vector3 Velocity() const { return m_Velocity; }

private:
    class Walker;

    bool MovesByItself() const override { return true; }

    Vector3 m_Velocity;
    float m_FallSpeed = 0;
    bool m_IsGrounded = false;
};

}  // namespace platform
