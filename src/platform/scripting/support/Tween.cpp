/*
 * Runs tweens as coroutines that wake once a frame. Tween::To gives the object and key a new
 * ticket, which silently ends an earlier tween there, and Advance calls the update for as long as
 * its ticket is current. Transition::Play starts such a tween with a designer's settings and
 * decides whether the caller waits for it.
 */
#include "platform/scripting/support/Tween.h"

#include <algorithm>
#include <vector>

#include "platform/core/Text.h"
#include "platform/scripting/Instruction.h"

namespace platform {
namespace {

/// The ticket of the tween that is current for each object and key.
struct RunningTweens {
    using Slot = std::pair<std::int32_t, std::int32_t>;

    bool IsCurrent(Slot slot, std::uint64_t ticket) const {
        const auto entry = Find(slot);
        return entry != Tickets.end() && entry->first == slot && entry->second == ticket;
    }
    /// Hands the slot a new ticket, and gives it.
    std::uint64_t Issue(Slot slot) {
        // The search gives the first entry that is not below the slot, so the slot still has to be
        // compared; if it differs, inserting there keeps the order.
        const auto entry = Find(slot);
        if (entry != Tickets.end() && entry->first == slot) return entry->second = ++LastTicket;
        return Tickets.insert(entry, {slot, ++LastTicket})->second;
    }
    void Retire(Slot slot) {
        const auto entry = Find(slot);
        if (entry != Tickets.end() && entry->first == slot) Tickets.erase(entry);
    }

    // Sorted by slot; a vector keeps its room when tweens end, so that starting the next one allocates nothing.
    std::vector<std::pair<Slot, std::uint64_t>> Tickets;
    // Only ever rises, so a replaced tween cannot become current again: once 8 follows 7, the
    // holder of 7 stops at its next frame.
    std::uint64_t LastTicket = 0;

private:
    auto Find(Slot slot) -> decltype(Tickets.begin()) {
        return std::ranges::lower_bound(Tickets, slot, {}, &std::pair<Slot, std::uint64_t>::first);
    }
    auto Find(Slot slot) const -> decltype(Tickets.cbegin()) {
        return std::ranges::lower_bound(Tickets, slot, {}, &std::pair<Slot, std::uint64_t>::first);
    }
};

Task<> Advance(Ref<SceneObject> object, TweenInput input, std::uint64_t ticket) {
    const RunningTweens::Slot slot{object.InstanceId(), input.Key};
    const double start = TimeOf(input.Clock);
    double progress = input.Duration > 0 ? 0 : 1;
    // Without a duration the loop below is skipped, and with it the division.
    if (progress == 1) input.Update(1);
    while (progress < 1) {
        co_await NextFrame();
        // Either may have changed during the wait, so both are checked before the update is called
        // again.
        if (!object || !Service<RunningTweens>().IsCurrent(slot, ticket)) co_return;
        // The cap at 1 makes the last call pass exactly 1. Halfway through, QuadInOut passes about
        // 0.5.
        progress = Min((TimeOf(input.Clock) - start + kClockTolerance) / input.Duration, 1);
        input.Update(Ease(input.Shape, static_cast<float>(progress)));
    }
}

}  // namespace

Task<> Tween::To(Ref<SceneObject> object, TweenInput input) {
    if (!object) co_return;
    RunningTweens& running = Service<RunningTweens>();
    const RunningTweens::Slot slot{object.InstanceId(), input.Key};
    const std::uint64_t ticket = running.Issue(slot);
    const Task<> tween = Advance(object, std::move(input), ticket);
    co_await tween.Finished();
    // After a replacement the slot holds the newer tween's ticket, and retiring it would stop that
    // one.
    if (running.IsCurrent(slot, ticket)) running.Retire(slot);
    co_await tween;
}

std::int32_t Tween::GetHash(const std::type_info& kind, std::string_view property) {
    // The text of name() depends on the compiler, so keys are for comparing within a run, not for
    // storing.
    return HashText({kind.name(), ".", property});
}

void Transition::Describe(TypeBuilder<Transition>& type) {
    type.Field("m_Duration", &Transition::m_Duration)
        .Field("m_Easing", &Transition::m_Easing)
        .Field("m_Time", &Transition::m_Time)
        .Field("m_WaitToComplete", &Transition::m_WaitToComplete);
}

Task<> Transition::Play(const Args& args, Ref<SceneObject> object, std::int32_t key, float duration,
                        TweenUpdate update) const {
    const Task<> tween = Tween::To(object, {key, duration, m_Easing, m_Time, std::move(update)});
    // A tween that has already arrived needs no wait.
    if (tween.IsDone()) return tween;
    return m_WaitToComplete ? Until(args, [tween] { return tween.IsDone(); }) : Task<>();
}

}  // namespace platform
