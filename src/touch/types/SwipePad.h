#pragma once

#include "touch/types/ControlType.h"
#include "touch/types/SwipeDirections.h"

namespace touch {

/// Recognises quick, straight strokes of its fingers' centroid. The first finger to lift ends the stroke for all.
class ControlTypeSwipePad final : public TControlType {
public:
    bool IsContinuous = false;       // a rest ends a stroke too, with the finger still down
    float MinSwipeDistance = 150;    // reference units
    float MaxSwipeDuration = 0.4f;   // s of real time
    float MinSampleDistance = 50;    // reference units
    float MaxSampleDeviation = 150;  // px from the stroke's line

    /// With the hash of the matching direction's id, or 0 for a good stroke that matches none.
    Signal<int> EventSwipe;

    static void Describe(TypeBuilder<ControlTypeSwipePad>& type);

    /// Of the last swipe: degrees counter-clockwise from up, -180..180.
    float SwipeSignedAngle() const { return m_SwipeSignedAngle; }
    /// Of the last swipe: degrees clockwise from up, 0..360.
    float SwipeAngle() const { return ReverseAngle(m_SwipeSignedAngle); }
    /// The last stroke in reference units; zero if that was no swipe.
    Vector2 SwipeDirection() const { return m_SwipeDirection; }
    /// In screen pixels; (0, 0) before the first press.
    Vector2 StartPoint() const { return m_DeltaPoints.empty() ? Vector2{} : m_DeltaPoints[m_StartPointIndex]; }
    Vector2 EndPoint() const { return m_DeltaPoints.empty() ? Vector2{} : m_DeltaPoints.back(); }

    void OnCreate() override;
    void Enable() override { m_Directions.OnEnabled(LogContext()); }
    void Disable() override { m_Directions.OnDisabled(); }
    void InteractAfterBegin(const Touch& touch) override;
    void InteractAfterDrag(const Touch& touch) override;
    void InteractBeforeEnd(const Touch& touch) override;

private:
    void InitializeSwipe();
    void RecordSamplePoint();
    void PerformSwipe();
    bool IsSwipeValid() const;
    bool IsSamplePointValid(Vector2 point, Vector2 normal) const;
    Vector2 Stroke() const { return (EndPoint() - StartPoint()) * ScaleFactor(); }

    SwipeDirections m_Directions;
    /// px²: the stroke starts anew where the dot product of two steps in a row falls below this.
    float m_DirectionReversalThreshold = 2800;

    std::vector<Vector2> m_DeltaPoints;
    float m_SwipeTimeOut = 0;
    float m_SwipeStartTime = 0;
    float m_SwipeSignedAngle = 0;
    size_t m_StartPointIndex = 0;
    Vector2 m_SwipeDirection;
    bool m_IsReporting = false;
};

}  // namespace touch
