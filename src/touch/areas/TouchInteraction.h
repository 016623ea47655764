#pragma once

#include "platform/core/Signal.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/InputSettings.h"
#include "touch/Module.h"

namespace touch {

/// Turns the presses and releases of an area into taps and holds. All times are seconds of real time.
class TouchInteraction {
public:
    /// Presses, or releases, this close together are counted as one group.
    static constexpr float EPSILON_TIME = 0.2f;

    Signal<int> EventPress;    ///< With the number of presses in the group.
    Signal<int> EventRelease;  ///< With the number of releases in the group; the finger is still held.
    Signal<> EventWhilePressing;
    Signal<> EventTap;
    Signal<> EventHold;
    Signal<> EventSlowTap;
    Signal<int> EventMultiTap;  ///< With the number of taps in a row.
    Signal<> EventWhileHolding;

    static void Describe(TypeBuilder<TouchInteraction>& type);

    float TapTime() const { return m_UseTapTime ? m_TapTime : kDefaultTapTime; }
    float SlowTapTime() const { return m_UseSlowTapTime ? m_SlowTapTime : kDefaultSlowTapTime; }
    float MultiTapDelayTime() const { return m_UseMultiTapDelayTime ? m_MultiTapDelayTime : kDefaultMultiTapDelayTime; }
    float HoldTime() const { return m_UseHoldTime ? m_HoldTime : kDefaultHoldTime; }

    bool IsBegun() const { return m_IsBegun; }
    bool IsHolding() const { return m_IsHeld; }
    int LastTapCount() const { return m_ConsecutiveTapCount; }
    /// The time since the last press over the hold time: above 1 once held, and kept after the release.
    float HoldPercentage() const { return m_HoldPercentage; }
    static float CurrentTime();

    void ExecutePressEvent();
    void ExecuteHoldEvent();
    void ExecuteTapEvent();
    void ExecuteBerforeReleaseEvent();
    void ExecuteArfterReleaseEvent(int fingerCount);

private:
    bool m_UseTapTime = false;
    bool m_UseSlowTapTime = false;
    bool m_UseMultiTapDelayTime = false;
    bool m_UseHoldTime = false;
    float m_TapTime = 0.2f;
    float m_SlowTapTime = 0.5f;  // on top of the tap time
    float m_MultiTapDelayTime = 0.75f;
    float m_HoldTime = 0.4f;

    bool m_IsBegun = false;
    bool m_IsHeld = false;
    int m_ConsecutiveTapCount = 0;
    int m_PressCountThisFrame = 0;
    int m_ReleaseCountThisFrame = 0;
    float m_LastTapTime = 0;
    float m_LastPressTime = 0;
    float m_LastReleaseTime = 0;
    float m_HoldPercentage = 0;
};

}  // namespace touch
