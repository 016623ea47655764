/*
 * Keeps the car parked until the target is noticed, then steers at where the target will be and
 * sets its speed by a point further along its travel. Noticing is a one-way switch: nothing here
 * clears it, and the chase begins on the following step.
 */
#include "vehicles/ai/PursuitAIControl.h"

#include "vehicles/car/CarController.h"

namespace vehicles {
namespace {

constexpr float kRayClearance = 0.1f;  // m from the nose

}  // namespace

void PursuitAIControl::Describe(TypeBuilder<PursuitAIControl>& type) {
    type.Base<BaseAIControl>()
        .Field("TargetRB", &PursuitAIControl::TargetRB)
        .Value("InPursuit", &PursuitAIControl::InPursuit);
}

bool PursuitAIControl::TakeWheel() {
    // Kept for the physics step, which parks the car while this is false.
    m_CanDrive = BaseAIControl::TakeWheel();
    if (const auto asset = AIConfigAsset.As<PursuitAIConfigAsset>()) m_Pursuit = asset->PursuitAIConfig;
    return m_CanDrive;
}

void PursuitAIControl::OnPhysicsStep() {
    if (!m_CanDrive || !TargetRB) return Park();
    if (Reverse()) return KeepReversing();
    if (m_InPursuit) return Chase();
    Park();
    m_InPursuit = NoticesTarget();
}

/// There is no path to measure along, so the offsets count as seconds of the target's travel.
void PursuitAIControl::Chase() {
    const BaseAIConfig& config = Config();
    const Vector3 targetPoint = Lead(config.OffsetToTargetPoint + config.SpeedFactorToTargetPoint);
    const Vector3 turnPredictionPoint = Lead(config.OffsetTurnPrediction + config.SpeedFactorToTurnPrediction);
    // A target behind calls for the least speed, because `SpeedForBend` rises again for angles
    // beyond the look angle and would send the car off fast.
    const bool isBehind = Owner().InverseTransformPoint(targetPoint).z < 0;

    m_Controls.HandBrake = false;
    SetVertical(PedalFor(isBehind ? config.MinSpeed : SpeedForBend(AngleTo(turnPredictionPoint), config.MaxSpeed)));
    SteerBy(AngleTo(targetPoint));
    WatchForBeingStuck(Vertical());
}

bool PursuitAIControl::NoticesTarget() {
    const Vector3 toTarget = TargetRB->Position() - Owner().Position();
    // This close, neither the view direction nor an obstacle matters, and no scan interval is used
    // up.
    if (toTarget.Length() <= m_Pursuit.VisibilityAreaIgnoreObstacle) return true;
    if (!IsDue(m_LastHitTime, m_Pursuit.HitDellayTime) || Dot(toTarget, Owner().Forward()) <= 0) return false;

    const Vector3 direction = toTarget.Normalized();
    const Vector3 eye = Owner().Position() + Vector3::Up * m_Pursuit.HitPointHeight;
    const Ray sight{eye + direction * (Car()->Size() / 2 + kRayClearance), direction};
    // The nearest hit must be the target itself, so any other body in between hides it.
    return Physics::Raycast(sight, m_Pursuit.VisibilityArea, {m_Pursuit.ObstacleHitMask}).Body == TargetRB;
}

}  // namespace vehicles
