#pragma once

#include "vehicles/ai/PositioningAIControl.h"

namespace vehicles {

/// Follows a path, and slides through its sharp bends on the hand brake and the throttle. It keeps behind the vehicle
/// that it sees ahead.
class DriftAIControl final : public PositioningAIControl {
public:
    /// What it aims at: half way between the target point and the turn-prediction point.
    Vector3 TargetPointResult() const { return (TargetPoint().Position + TurnPredictionPoint().Position) / 2; }
    /// The vehicle of the latest scan, or none.
    Ref<Rigidbody> AheadRB() const { return m_MainHit.Body; }

private:
    bool TakeWheel() override;
    void DriveForward() override;

    float TargetSpeed(float angle) const;
    void Scan();

    DriftAIConfig m_Drift;
    RayHit m_MainHit;
    float m_LastMainHitTime = 0;
};

}  // namespace vehicles
