#pragma once

#include <string_view>

#include "platform/input/InputSettings.h"

namespace platform {

enum class InteractionKind {
    None,
    Press,     ///< Starts and performs on the press; cancels on the release.
    Hold,      ///< Performs once it has been held for its duration; cancels on the release.
    Tap,       ///< Performs on a release within its duration; cancels when that runs out.
    SlowTap,   ///< Performs on a release after its duration; cancels on an earlier one.
    MultiTap,  ///< Performs on the last of several taps; cancels when a tap or a gap lasts too long.
};

/// Decides from the timing of presses and releases when an action starts, performs and cancels.
class Interaction {
public:
    struct Outcome {
        bool Starts = false;
        bool Performs = false;
        bool Cancels = false;
    };

    /// "Hold", "Tap(duration=0.3)", "MultiTap(tapCount=3,tapDelay=0.5)"; empty for none.
    /// Throws `std::invalid_argument`.
    static Interaction Parse(std::string_view text);

    InteractionKind Kind() const { return m_Kind; }

    Outcome OnPress(double now);
    Outcome OnRelease(double now);
    Outcome OnTimePassed(double now);
    void Reset() { m_Stage = Stage::Idle; }

private:
    enum class Stage { Idle, Pressed, Held, BetweenTaps };

    Outcome Finish(bool succeeded);

    InteractionKind m_Kind = InteractionKind::None;
    float m_Duration = kDefaultTapTime;            // s
    float m_TapDelay = kDefaultMultiTapDelayTime;  // s
    int m_TapCount = 1;

    Stage m_Stage = Stage::Idle;
    double m_StageStart = 0;
    int m_TapsLeft = 0;
};

}  // namespace platform
