#pragma once

#include <array>

#include "vehicles/ai/PositioningAIControl.h"

namespace vehicles {

/// Follows a path as fast as its bends and limits allow, and leaves the line to pass the vehicles that it sees.
class RaceAIControl final : public PositioningAIControl {
public:
    /// m to the right of the line.
    float CurrentHorizontalOffset() const { return m_CurrentHorizontalOffset; }
    void SetCurrentHorizontalOffset(float offset) { m_CurrentHorizontalOffset = offset; }
    /// The nearest vehicle of the latest scan to the front, or none.
    Ref<Rigidbody> AheadRB() const { return m_AheadRB; }
    float DistanceToAheadCollider() const { return m_DistanceToAheadCollider; }

private:
    enum RayIndex { kLeft, kRight, kCenter };

    bool TakeWheel() override;
    void DriveForward() override;

    void PlaceRays();
    float TargetSpeed() const;
    float WantedOffset() const;
    void ChangeLane();
    void ScanFront();
    void ScanSides();

    RaceAIConfig m_Race;
    // The origins of the rays, in the car's frame: at the nose, and beside the tail.
    std::array<Vector3, 3> m_MainHitPoints;
    std::array<Vector3, 2> m_AdditionalHitPoints;
    std::array<RayHit, 3> m_MainHits;
    std::array<RayHit, 2> m_AdditionalHits;
    Ref<Rigidbody> m_AheadRB;
    float m_DistanceToAheadCollider = 0;
    float m_LastMainHitsTime = 0;
    float m_LastAdditionalHitsTime = 0;
    float m_CurrentHorizontalOffset = 0;
};

}  // namespace vehicles
