/*
 * Times the presses and releases of an area and raises events for taps, slow taps, multiple taps
 * and holds. The area calls in a fixed order: press, hold on each drag, then tap, before release
 * and after release as a finger lifts. Times and counts belong to the area as a whole, not to a
 * single finger, so a new press restarts the timing for all.
 */
#include "touch/areas/TouchInteraction.h"

#include "platform/scene/Time.h"

namespace touch {
namespace {

/// Counts one more in the group, or starts a new one, and notes the time.
int CountInGroup(int& count, float& lastTime) {
    const float now = TouchInteraction::CurrentTime();
    // The gap is measured from the latest event, not the first: presses at 1.0, 1.15 and 1.3 count
    // 1, 2, 3.
    count = now - std::exchange(lastTime, now) <= TouchInteraction::EPSILON_TIME ? count + 1 : 1;
    return count;
}

}  // namespace

void TouchInteraction::Describe(TypeBuilder<TouchInteraction>& type) {
    type.Field("m_UseTapTime", &TouchInteraction::m_UseTapTime)
        .Field("m_UseSlowTapTime", &TouchInteraction::m_UseSlowTapTime)
        .Field("m_UseMultiTapDelayTime", &TouchInteraction::m_UseMultiTapDelayTime)
        .Field("m_UseHoldTime", &TouchInteraction::m_UseHoldTime)
        .Field("m_TapTime", &TouchInteraction::m_TapTime)
        .Field("m_SlowTapTime", &TouchInteraction::m_SlowTapTime)
        .Field("m_MultiTapDelayTime", &TouchInteraction::m_MultiTapDelayTime)
        .Field("m_HoldTime", &TouchInteraction::m_HoldTime);
}

float TouchInteraction::CurrentTime() {
    return Time::Real();
}

void TouchInteraction::ExecutePressEvent() {
    m_IsBegun = true;
    m_IsHeld = false;
    m_HoldPercentage = 0;
    m_ReleaseCountThisFrame = 0;
    EventPress.Raise(CountInGroup(m_PressCountThisFrame, m_LastPressTime));
}

void TouchInteraction::ExecuteHoldEvent() {
    const float elapsed = CurrentTime() - m_LastPressTime;
    m_HoldPercentage = elapsed / HoldTime();
    // The flag lets EventHold through once for a press, while the two events below repeat on each
    // call.
    if (!m_IsHeld && elapsed >= HoldTime()) {
        m_IsHeld = true;
        EventHold.Raise();
    }
    if (m_IsHeld) EventWhileHolding.Raise();
    EventWhilePressing.Raise();
}

void TouchInteraction::ExecuteTapEvent() {
    const float now = CurrentTime();
    const float elapsed = now - m_LastPressTime;
    // With a tap time of 0.2 and a slow tap time of 0.5, a press of 0.15 is a tap, one of 0.6 a
    // slow tap and one of 0.8 neither.
    if (elapsed > TapTime()) {
        if (elapsed <= TapTime() + SlowTapTime()) EventSlowTap.Raise();
        m_ConsecutiveTapCount = 0;
        return;
    }
    // The delay runs from release to release. With 0.75, taps that end at 1.0, 1.5 and 2.0 count
    // 1, 2, 3, and one at 3.0 starts again at 1.
    const bool followsATap = now - m_LastTapTime <= MultiTapDelayTime();
    m_ConsecutiveTapCount = followsATap ? m_ConsecutiveTapCount + 1 : 1;
    EventTap.Raise();
    if (followsATap) EventMultiTap.Raise(m_ConsecutiveTapCount);
    m_LastTapTime = now;
}

void TouchInteraction::ExecuteBerforeReleaseEvent() {
    // A release closes the group of presses, so the next press counts as 1 however soon it comes.
    m_PressCountThisFrame = 0;
    EventRelease.Raise(CountInGroup(m_ReleaseCountThisFrame, m_LastReleaseTime));
}

void TouchInteraction::ExecuteArfterReleaseEvent(int fingerCount) {
    m_IsBegun = m_IsHeld = fingerCount > 0;
    if (fingerCount == 0) m_ReleaseCountThisFrame = 0;
}

}  // namespace touch
