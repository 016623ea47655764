/*
 * Drives along the path at the speed that the bend and the traffic ahead allow, and shifts
 * sideways within the overtaking zones to pass. Rays from the nose and the tail fill the hit
 * arrays at set intervals; speed and lane choice read the latest results on every forward step in
 * between. The sideways offset is kept from step to step and moves gradually towards the wanted
 * one.
 */
#include "vehicles/ai/RaceAIControl.h"

#include "platform/core/Random.h"
#include "vehicles/car/CarController.h"

namespace vehicles {
namespace {

constexpr float kCenterRayLead = 1;          // m ahead of the nose
constexpr float kFollowingGap = 2;           // m at which it is slowed the most by the car ahead
constexpr float kFreeLaneChangeRate = 0.2f;  // share of the sideways speed with nobody ahead

}  // namespace

bool RaceAIControl::TakeWheel() {
    if (!PositioningAIControl::TakeWheel()) return false;
    if (const auto asset = AIConfigAsset.As<RaceAIConfigAsset>()) m_Race = asset->RaceAIConfig;
    PlaceRays();
    return true;
}

void RaceAIControl::PlaceRays() {
    const Bounds& bounds = Car()->Bounds();
    const float height = m_Race.HitPointHeight;
    const float end = bounds.Extents.z;
    const float corner = bounds.Extents.x + m_Race.OffsetForMainHitPoints;
    const float side = bounds.Extents.x + m_Race.OffsetForAdditionalHitPoints;
    // The order has to match `RayIndex`, by which the scans and the lane choice pick their rays.
    m_MainHitPoints = {
        {{-corner, height, end}, {corner, height, end}, {bounds.Center.x, height, end + kCenterRayLead}}};
    m_AdditionalHitPoints = {{{-side, height, -end}, {side, height, -end}}};
}

void RaceAIControl::DriveForward() {
    m_Controls.HandBrake = false;
    SetVertical(PedalFor(Min(TargetSpeed(), SpeedLimit())));
    ChangeLane();
    // Up crossed with the direction points to the right, so a positive offset moves the aim to the
    // right of the line.
    const Vector3 horizontalOffset = Cross(Owner().Up(), TargetPoint().Direction) * m_CurrentHorizontalOffset;
    SteerBy(AngleTo(TargetPoint().Position + horizontalOffset));
    // This follows the pedals and the steering because it may overwrite both to start a reverse.
    WatchForBeingStuck(Vertical());

    if (IsDue(m_LastMainHitsTime, m_Race.MainHitDellayTime)) ScanFront();
    if (IsDue(m_LastAdditionalHitsTime, m_Race.AdditionalHitDellayTime)) ScanSides();
}

float RaceAIControl::TargetSpeed() const {
    const float free = SpeedForBend(AngleTo(TurnPredictionPoint().Position), SpeedLimit());
    if (!m_AheadRB) return free;
    const float closeBehind = Lerp(m_AheadRB->Velocity().Length(), free, m_Race.Aggressiveness);
    const float room = (m_DistanceToAheadCollider - kFollowingGap) / m_Race.ObstacleHitDistance;
    // With 30 m/s free, 20 ahead and an aggressiveness of 0.5, the speed close behind is 25. At 12
    // m, with a hit distance of 20, the room is 0.5 and the result 27.5. The minimum keeps a
    // faster car ahead from raising the speed.
    return Min(free, Lerp(closeBehind, free, room));
}

/// Away from whatever is ahead, and back to the line once nothing is alongside on that side.
float RaceAIControl::WantedOffset() const {
    const auto pass = [this](bool onTheRight) {
        return onTheRight ? TargetPoint().OvertakeZoneRight : -TargetPoint().OvertakeZoneLeft;
    };
    const auto& [left, right, center] = m_MainHits;
    if (left && right) {
        // The side with the nearer hit is the one to leave: 6 m on the left and 9 m on the right
        // send the car to the right.
        return pass(Config().OffsetToTargetPoint != 0 ? left.Distance < right.Distance : Random::Range(0, 2) == 0);
    }
    if (left || right) return pass(bool(left));
    // With only the centre blocked it stays on the side that it is already on; from the line
    // itself it goes left.
    if (center) return pass(m_CurrentHorizontalOffset > 0);
    // To the right of the line the left ray guards the way back, and the other way round.
    const RayHit& towardLine = m_AdditionalHits[m_CurrentHorizontalOffset > 0 ? kLeft : kRight];
    return towardLine ? m_CurrentHorizontalOffset : 0;
}

void RaceAIControl::ChangeLane() {
    // The closer the vehicle, the quicker the move: at 5 m of 20 the rate is 0.75.
    const float rate = m_AheadRB ? 1 - m_DistanceToAheadCollider / m_Race.ObstacleHitDistance : kFreeLaneChangeRate;
    const float step = rate * m_Race.ChangeHorizontalOffsetSpeed * Time::kFixedStep;
    // The clamp acts at once, not at the rate: where the right zone shrinks from 3 m to 1, an
    // offset of 3 becomes 1 in the same step.
    m_CurrentHorizontalOffset = Clamp(MoveTowards(m_CurrentHorizontalOffset, WantedOffset(), step),
                                      -TargetPoint().OvertakeZoneLeft, TargetPoint().OvertakeZoneRight);
}

void RaceAIControl::ScanFront() {
    // Cleared first, so that a scan without hits frees the car to drive at its own pace.
    m_AheadRB = nullptr;
    m_DistanceToAheadCollider = std::numeric_limits<float>::max();
    for (const RayIndex index : {kLeft, kRight, kCenter}) {
        const Vector3 origin = m_MainHitPoints[index];
        // A positive factor tilts the corner rays inwards: an origin at x = -1 with a factor of
        // 0.5 gives x = 0.5 over the full hit distance.
        const Vector3 direction{-origin.x * m_Race.OffsetForMainHitDirections, 0, m_Race.ObstacleHitDistance};
        const float length = m_Race.ObstacleHitDistance / (index == kCenter ? 2 : 1);
        RayHit& hit = m_MainHits[index];
        hit = LookForVehicle({Owner().TransformPoint(origin), Owner().TransformDirection(direction)}, length);
        if (!hit || hit.Distance >= m_DistanceToAheadCollider) continue;
        m_DistanceToAheadCollider = hit.Distance;
        m_AheadRB = hit.Body;
    }
}

void RaceAIControl::ScanSides() {
    // These rays start at the tail, so the car's length is added to reach the full hit distance
    // beyond the nose.
    const float length = m_Race.ObstacleHitDistance + Car()->Bounds().Size().z;
    for (const RayIndex index : {kLeft, kRight}) {
        const Vector3 origin = Owner().TransformPoint(m_AdditionalHitPoints[index]);
        m_AdditionalHits[index] = LookForVehicle({origin, Owner().Forward()}, length);
    }
}

}  // namespace vehicles
