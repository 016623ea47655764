/*
 * Collects the centroid of the fingers as sample points during a drag, and judges the stroke when
 * a finger lifts or, in continuous mode, rests. A press starts the list anew; a sharp turn keeps
 * it but moves the start index to the corner. A stroke that is long, quick and straight enough has
 * its angle stored, is matched against the directions, and is then announced with the result.
 */
#include "touch/types/SwipePad.h"

#include <algorithm>

namespace touch {
namespace {

constexpr int kExpectedSamples = 20;
constexpr float kRestTime = 0.1f;  // s without movement that end a continuous stroke

}  // namespace

void ControlTypeSwipePad::Describe(TypeBuilder<ControlTypeSwipePad>& type) {
    using Pad = ControlTypeSwipePad;
    type.Field("m_Continuous", &Pad::IsContinuous)
        .Field("m_Directions", &Pad::m_Directions)
        .Field("m_MinSwipeDistance", &Pad::MinSwipeDistance)
        .Field("m_MaxSwipeDuration", &Pad::MaxSwipeDuration)
        .Field("m_MinSampleDistance", &Pad::MinSampleDistance)
        .Field("m_MaxSampleDeviation", &Pad::MaxSampleDeviation)
        .Field("m_DirectionReversalThreshold", &Pad::m_DirectionReversalThreshold);
}

void ControlTypeSwipePad::OnCreate() {
    m_DeltaPoints.reserve(kExpectedSamples);
}

void ControlTypeSwipePad::InteractAfterBegin(const Touch&) {
    if (HasPressInArea()) InitializeSwipe();
}

void ControlTypeSwipePad::InteractAfterDrag(const Touch& touch) {
    if (FingerCount() == 0) return;
    const float now = Time::Real();
    if (touch.Phase != TouchPhase::Stationary) {
        RecordSamplePoint();
        if (IsContinuous) m_SwipeTimeOut = now + kRestTime;
        // Until a third point is recorded the clock restarts with each movement, so a slow start
        // does not count towards the duration.
        if (m_DeltaPoints.size() <= 2) m_SwipeStartTime = now;
    } else if (IsContinuous && now > m_SwipeTimeOut) {
        PerformSwipe();
        InitializeSwipe();
        // Disarms the rest timer, or a finger that stays still would end a stroke on each further
        // call; the next movement arms it again.
        m_SwipeTimeOut = std::numeric_limits<float>::max();
    }
}

void ControlTypeSwipePad::InteractBeforeEnd(const Touch&) {
    PerformSwipe();
    // A listener of the next press may end that finger before it has begun a stroke; this one must not stand in.
    m_SwipeStartTime = -kInfinity;
}

void ControlTypeSwipePad::InitializeSwipe() {
    m_StartPointIndex = 0;
    m_SwipeStartTime = Time::Real();
    m_DeltaPoints.assign(1, TouchableArea().fingersCentroid());
}

void ControlTypeSwipePad::RecordSamplePoint() {
    const Vector2 step = TouchableArea().fingersCentroid() - EndPoint();
    if ((step * ScaleFactor()).Length() < MinSampleDistance) return;
    m_DeltaPoints.push_back(TouchableArea().fingersCentroid());

    const size_t count = m_DeltaPoints.size();
    // Two steps of 60 px give 3600 straight on, above the default threshold, but 0 at a right
    // angle, and then the corner between them becomes the new start.
    if (count < 3 || Dot(step, m_DeltaPoints[count - 2] - m_DeltaPoints[count - 3]) >= m_DirectionReversalThreshold)
        return;
    m_SwipeStartTime = Time::Real();
    m_StartPointIndex = count - 2;
}

void ControlTypeSwipePad::PerformSwipe() {
    TouchableArea().RequestClearFingers();
    // A listener that switches the pad off ends the very stroke that it is being told of.
    if (m_IsReporting) return;
    m_DeltaPoints.push_back(TouchableArea().fingersCentroid());
    m_SwipeDirection = {};
    if (!IsSwipeValid()) return;

    m_SwipeDirection = Stroke();
    m_SwipeSignedAngle = SignedAngle(Vector2::Up, m_SwipeDirection);
    m_IsReporting = true;
    EventSwipe.Raise(m_Directions.CheckForDirections(SwipeAngle(), FingerCount()));
    m_IsReporting = false;
}

bool ControlTypeSwipePad::IsSwipeValid() const {
    const Vector2 stroke = Stroke();
    const auto isOnLine = [&](Vector2 sample) { return IsSamplePointValid(sample, stroke.Normalized()); };
    // Samples from before the start index belong to an abandoned stroke and are not tested.
    return stroke.Length() >= MinSwipeDistance && Time::Real() - m_SwipeStartTime <= MaxSwipeDuration &&
           std::all_of(m_DeltaPoints.begin() + m_StartPointIndex, m_DeltaPoints.end(), isOnLine);
}

bool ControlTypeSwipePad::IsSamplePointValid(Vector2 point, Vector2 normal) const {
    // The foot of the sample on the stroke's line: from (0, 0) along (1, 0), a sample at (100, 40)
    // has its foot at (100, 0) and deviates by 40 px.
    const Vector2 onLine = StartPoint() + normal * Dot(normal, point - StartPoint());
    return (onLine - point).LengthSquared() <= MaxSampleDeviation * MaxSampleDeviation;
}

}  // namespace touch
