/*
 * Runs a small state machine that turns the times of presses and releases into starts, performs
 * and cancels. Parse sets the kind and its timings, and the three On methods then move the stage
 * along. They need times from one clock, because now is measured against the stored start of the
 * stage. Only OnTimePassed notices a timeout, so it has to be called regularly while an
 * interaction is under way.
 */
#include "platform/input/Interaction.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/core/Math.h"
#include "platform/input/CallText.h"

namespace platform {

Interaction Interaction::Parse(std::string_view text) {
    if (text.empty()) return {};
    const CallText call(text);
    const auto kinds = Enumerators<InteractionKind>();
    const auto kind = std::ranges::find(kinds, call.Name(), &Enumerator::Name);
    if (kind == kinds.end()) {
        throw std::invalid_argument(
            Format("unknown interaction \"{0}\" (use Press, Hold, Tap, SlowTap or MultiTap)", call.Name()));
    }

    Interaction result;
    result.m_Kind = InteractionKind(kind->Value);
    if (result.m_Kind == InteractionKind::Hold) result.m_Duration = kDefaultHoldTime;
    if (result.m_Kind == InteractionKind::SlowTap) result.m_Duration = kDefaultSlowTapTime;
    float tapCount = result.m_Kind == InteractionKind::MultiTap ? 2 : 1;
    call.ReadArguments({{"duration", result.m_Duration}, {"tapDelay", result.m_TapDelay}, {"tapCount", tapCount}});
    // At least 1, because OnRelease counts down before it tests for 0, and a count of 0 would step
    // past that to -1.
    result.m_TapCount = Max(ToInt(tapCount), 1);
    return result;
}

Interaction::Outcome Interaction::OnPress(double now) {
    const bool isFirst = m_Stage == Stage::Idle;
    // Later taps of a MultiTap arrive in BetweenTaps and must keep the running count.
    if (isFirst) m_TapsLeft = m_TapCount;
    m_Stage = Stage::Pressed;
    m_StageStart = now;
    return {.Starts = isFirst, .Performs = m_Kind == InteractionKind::None || m_Kind == InteractionKind::Press};
}

Interaction::Outcome Interaction::OnRelease(double now) {
    if (m_Stage == Stage::Idle) return {};
    switch (m_Kind) {
        case InteractionKind::SlowTap: return Finish(now - m_StageStart >= m_Duration);
        case InteractionKind::Tap:
        case InteractionKind::MultiTap:
            // The duration is not checked here: OnTimePassed ends an overlong tap, whose release
            // then finds Idle.
            if (--m_TapsLeft == 0) return Finish(true);
            m_Stage = Stage::BetweenTaps;
            m_StageStart = now;
            return {};
        default: return Finish(false);
    }
}

Interaction::Outcome Interaction::OnTimePassed(double now) {
    const double elapsed = now - m_StageStart;
    if (m_Stage == Stage::BetweenTaps && elapsed > m_TapDelay) return Finish(false);
    if (m_Stage != Stage::Pressed || elapsed < m_Duration) return {};
    if (m_Kind == InteractionKind::Tap || m_Kind == InteractionKind::MultiTap) return Finish(false);
    if (m_Kind != InteractionKind::Hold) return {};
    // Held fails the Pressed test above, so a Hold performs once per press.
    m_Stage = Stage::Held;
    return {.Performs = true};
}

Interaction::Outcome Interaction::Finish(bool succeeded) {
    m_Stage = Stage::Idle;
    return {.Performs = succeeded, .Cancels = !succeeded};
}

}  // namespace platform
