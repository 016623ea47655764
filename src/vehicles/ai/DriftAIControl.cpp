#include "vehicles/ai/DriftAIControl.h"

#include "vehicles/car/CarController.h"

namespace vehicles {
namespace {

constexpr float kMaxEntrySlide = 15;      // degrees to the right, from which it no longer provokes a slide
constexpr float kHandBrakePedal = -0.1f;  // a wish to brake harder than this pulls the hand brake in a bend
constexpr float kRayClearance = 0.5f;     // m from the nose

}  // namespace

bool DriftAIControl::TakeWheel() {
    if (!PositioningAIControl::TakeWheel()) return false;
    if (const auto asset = AIConfigAsset.As<DriftAIConfigAsset>()) m_Drift = asset->DriftAIConfig;
    return true;
}

void DriftAIControl::DriveForward() {
    const float angle = AngleTo(TargetPointResult());
    const float pedal = PedalFor(Min(TargetSpeed(angle), SpeedLimit()));
    const bool throwsCarIn = Abs(angle) > Config().LookAngleSppedFactor && Car()->VelocityAngle() < kMaxEntrySlide;
    m_Controls.HandBrake = throwsCarIn && pedal < kHandBrakePedal;
    SetVertical(throwsCarIn ? Max(pedal, 0) : pedal);
    SteerBy(angle);
    WatchForBeingStuck(1);

    if (IsDue(m_LastMainHitTime, m_Drift.HitDellayTime)) Scan();
}

float DriftAIControl::TargetSpeed(float angle) const {
    const float free = SpeedForBend(angle, Config().MaxSpeed);
    if (!AheadRB()) return free;
    return Min(free, Lerp(AheadRB()->Velocity().Length(), free, m_MainHit.Distance / m_Drift.ObstacleHitDistance));
}

/// A sliding car goes neither where it points nor straight on, so the ray runs between the two.
void DriftAIControl::Scan() {
    const Vector3 direction = (Owner().Forward() + Car()->RB()->Velocity().Normalized()) / 2;
    const float startPointDistance = Car()->Size() / 2 + kRayClearance;
    const Vector3 origin = Owner().TransformPoint({0, m_Drift.HitPointHeight, 0}) + direction * startPointDistance;
    m_MainHit = LookForVehicle({origin, direction}, m_Drift.ObstacleHitDistance);
}

}  // namespace vehicles
