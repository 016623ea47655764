#pragma once

#include "platform/physics/Physics.h"
#include "platform/scripting/Instruction.h"

namespace platform {

/// Flies along its object's forward axis until something solid stops it, and is gone at the end of that frame.
///
/// It stops half its `Nose` short of the surface, and has not been within a whole `Nose` of it before. So another
/// component on it that looks that far ahead sees the surface in exactly one frame.
class Projectile final : public SceneComponent {
public:
    float Speed = 80;   // m/s
    float Range = 150;  // m
    float Nose = 0.1f;  // m
    double Damage = 0;  // taken from the health of whatever it hits
    float Impulse = 0;  // N s given to a body that it hits
    /// Runs after the frame hooks of that last frame, with the projectile as Self and the object hit as Target.
    InstructionList OnImpact;

    /// Its colliders are passed through.
    Ref<SceneObject> Shooter;

    static void Describe(TypeBuilder<Projectile>& type);

    int ExecutionOrder() const override { return -1; }

private:
    void OnFrame() override;
    void OnAfterFrame() override;

    RayHit FirstObstacle(float distance) const;

    float m_Flown = 0;  // m
    RayHit m_Hit;
};

}  // namespace platform
