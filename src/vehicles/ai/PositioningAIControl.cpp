/*
 * Tracks the car's progress along a path by pushing a point ahead of it, and derives from that
 * point the two places further on that subclasses aim at and judge bends by. Each physics step
 * updates the progress first, then either continues a reverse or looks ahead and calls
 * `DriveForward`. `TakeWheel` seeds the progress from the nearest place on the path.
 */
#include "vehicles/ai/PositioningAIControl.h"

#include "vehicles/car/CarController.h"

namespace vehicles {
namespace {

constexpr float kProgressStep = 0.5f;  // m

}  // namespace

void PositioningAIControl::Describe(TypeBuilder<PositioningAIControl>& type) {
    type.Base<BaseAIControl>()
        .Field("AIPath", &PositioningAIControl::AIPath)
        .Value("ProgressDistance", &PositioningAIControl::ProgressDistance)
        .Value("Finished", &PositioningAIControl::Finished);
}

bool PositioningAIControl::TakeWheel() {
    if (!AIPath) AIPath = vehicles::AIPath::FirstPath();
    if (!AIPath) return GiveUp("AIPath not found");
    // The path comes first because it may supply the configuration, which the base step refuses to
    // go without.
    if (!AIConfigAsset) AIConfigAsset = AIPath->AIConfigAsset;
    if (!AIConfigAsset) return GiveUp("AIConfig not found");
    if (!BaseAIControl::TakeWheel()) return false;

    m_ProgressDistance = NearestDistanceOnPath();
    m_ProgressPoint = AIPath->GetRoutePoint(m_ProgressDistance);
    return true;
}

void PositioningAIControl::OnPhysicsStep() {
    if (!Car() || !AIPath || Finished()) return Park();
    // Progress is kept up while reversing too, so the points ahead start from a current place
    // afterwards.
    UpdateProgress();
    if (Reverse()) return KeepReversing();
    LookAhead();
    DriveForward();
}

bool PositioningAIControl::GiveUp(std::string_view reason) {
    Log::ErrorAt(this, reason);
    SetEnabled(false);
    return false;
}

float PositioningAIControl::NearestDistanceOnPath() const {
    float nearest = 0;
    float smallestGap = kInfinity;
    for (int sample = 0, last = CeilToInt(AIPath->Length() / kProgressStep); sample <= last; ++sample) {
        const float distance = float(sample) * kProgressStep;
        const float gap = (AIPath->GetRoutePosition(distance).Position - Owner().Position()).LengthSquared();
        // On a tie the earlier sample stays. A path of no length still gets one sample, at 0.
        if (gap >= smallestGap) continue;
        nearest = distance;
        smallestGap = gap;
    }
    return nearest;
}

/// The end of an open path has no direction, so it is never behind the car.
void PositioningAIControl::UpdateProgress() {
    const float step = Max(kProgressStep, Car()->CurrentSpeed() * Time::kFixedStep);
    // A negative product means that the car has passed the point, measured along the route's
    // direction there.
    while (Dot(m_ProgressPoint.Position - Owner().Position(), m_ProgressPoint.Direction) < 0) {
        m_ProgressDistance += step;
        m_ProgressPoint = AIPath->GetRoutePoint(m_ProgressDistance);
    }
}

void PositioningAIControl::LookAhead() {
    const auto ahead = [this](float offset, float speedFactor) {
        // An offset of 5 and a factor of 0.5 look 15 m ahead at 20 m/s.
        return AIPath->GetRoutePoint(m_ProgressDistance + offset + speedFactor * Car()->CurrentSpeed());
    };
    m_TargetPoint = ahead(Config().OffsetToTargetPoint, Config().SpeedFactorToTargetPoint);
    m_TurnPredictionPoint = ahead(Config().OffsetTurnPrediction, Config().SpeedFactorToTurnPrediction);
}

}  // namespace vehicles
