#pragma once

#include "vehicles/ai/BaseAIControl.h"

namespace vehicles {

/// Waits on its hand brake until it notices a body, and from then on chases it wherever it goes.
class PursuitAIControl final : public BaseAIControl {
public:
    Ref<Rigidbody> TargetRB;  // without one it waits

    static void Describe(TypeBuilder<PursuitAIControl>& type);

    bool InPursuit() const { return m_InPursuit; }

private:
    bool TakeWheel() override;
    void OnPhysicsStep() override;

    void Chase();
    /// Where the target will be in that many seconds.
    Vector3 Lead(float seconds) const { return TargetRB->Position() + TargetRB->Velocity() * seconds; }
    bool NoticesTarget();

    PursuitAIConfig m_Pursuit;
    float m_LastHitTime = 0;
    bool m_CanDrive = false;
    bool m_InPursuit = false;
};

}  // namespace vehicles
