/*
 * Calls component hooks from sorted lists, one for each of three phases. A component comes in
 * through Admit, waits for its start hook if it has not had one, joins the arrivals of each phase
 * it has a step for, and is merged into the running list when that phase next runs. Flags on the
 * component itself say whether it is running, which steps it wants and in which phases it is
 * already listed. The lists hold raw pointers, so DropIdle has to run before a component is freed.
 */
#include "platform/scene/ComponentLoop.h"

#include <algorithm>

namespace platform {
namespace {

// Start hooks that keep making more of their own kind would never let the frame end.
constexpr std::size_t kMostStartsBegotten = 50'000;

bool RunsBefore(const SceneComponent* a, const SceneComponent* b) {
    // Equal execution orders are settled by instance id: (0, 7) runs before (0, 9), and both
    // before (1, 3).
    return std::pair(a->ExecutionOrder(), a->InstanceId()) < std::pair(b->ExecutionOrder(), b->InstanceId());
}

void DisableRunaways(const std::vector<SceneComponent*>& components) {
    Log::ErrorAt(components.front(), "start hooks brought more than {0} components to life; the rest are disabled",
                 kMostStartsBegotten);
    for (SceneComponent* component : components) component->SetEnabled(false);
}

}  // namespace

void ComponentLoop::SetTakesFrames(SceneComponent& component, bool takesFrames) {
    // Only the flag changes here. The frame phase lets the component go at the end of its next
    // pass.
    component.m_Steps &= ~SceneComponent::kFrame;
    if (takesFrames) component.m_Steps |= SceneComponent::kFrame;
}

void ComponentLoop::FollowActivity(std::vector<SceneComponent*>& components) {
    Sort(components);
    for (SceneComponent* component : components) component->FollowActivity();
}

void ComponentLoop::Sort(std::vector<SceneComponent*>& components) {
    std::ranges::sort(components, RunsBefore);
}

void ComponentLoop::Admit(SceneComponent& component) {
    // A component that was started before skips the queue, so enabling it again does not repeat
    // OnStart.
    component.m_WasStarted ? Enlist(component) : m_AwaitingStart.push_back(&component);
}

void ComponentLoop::DropIdle() {
    std::erase_if(m_AwaitingStart, [](const SceneComponent* component) { return !component->m_IsRunning; });
    for (Phase& phase : m_Phases) {
        DropIdle(phase.Listed, phase.Step);
        DropIdle(phase.Arrivals, phase.Step);
    }
}

void ComponentLoop::RunPendingStarts() {
    Components doomed;  // they wait on, for a last hook may yet move their object to safety
    std::size_t begotten = 0;
    // A start hook may bring further components to life; they start in the same pass.
    while (!m_AwaitingStart.empty()) {
        m_Scratch.clear();
        // The swap leaves an empty queue for the hooks to add to, while the loop walks a list that
        // they do not touch.
        m_Scratch.swap(m_AwaitingStart);
        Sort(m_Scratch);
        for (SceneComponent* component : m_Scratch) {
            // An earlier hook of this batch may have stopped it. Enabling it again brings it back
            // through Admit.
            if (!component->m_IsRunning) continue;
            // The flag is set before the hook runs, so a component that is queued twice still
            // starts once. A doomed one keeps its flag clear and can start later if it is spared.
            if (!component->IsDoomed() && !std::exchange(component->m_WasStarted, true)) {
                component->Notify(&SceneComponent::OnStart);
            }
            component->IsDoomed() ? doomed.push_back(component) : Enlist(*component);
        }
        begotten += m_AwaitingStart.size();
        // The first batch is not counted, so a large scene may start at once. If its hooks bring
        // 30,000 components and theirs another 30,000, the sum of 60,000 ends the pass.
        if (begotten > kMostStartsBegotten) {
            DisableRunaways(std::exchange(m_AwaitingStart, {}));
            break;
        }
    }
    // Putting these back inside the loop would keep the queue from ever becoming empty.
    m_AwaitingStart.insert(m_AwaitingStart.end(), doomed.begin(), doomed.end());
}

void ComponentLoop::RunPhysicsStep() {
    Run(m_Phases[0], &SceneComponent::OnPhysicsStep);
}

void ComponentLoop::RunFrame() {
    Run(m_Phases[1], &SceneComponent::OnFrame);
}

void ComponentLoop::RunAfterFrame() {
    Run(m_Phases[2], &SceneComponent::OnAfterFrame);
}

void ComponentLoop::Enlist(SceneComponent& component) {
    for (Phase& phase : m_Phases) {
        // A component that was disabled and enabled again before the phase dropped it is still
        // listed, and must not be added twice.
        if (!(component.m_Steps & phase.Step) || (component.m_Listed & phase.Step)) continue;
        component.m_Listed |= phase.Step;
        phase.Arrivals.push_back(&component);
    }
}

void ComponentLoop::Run(Phase& phase, void (SceneComponent::*hook)()) {
    // Starting comes before merging, so a component that starts here gets this phase's hook in the
    // same run.
    RunPendingStarts();
    MergeArrivals(phase);

    bool anyIdle = false;
    for (SceneComponent* component : phase.Listed) {
        // This is tested right before each call, because a hook may stop components further down
        // the list. Newly enabled ones go to other lists, so this one does not change under the
        // loop.
        if (component->m_IsRunning) Guarded(component, [&] { (component->*hook)(); });
        anyIdle |= !component->m_IsRunning || !(component->m_Steps & phase.Step);
    }
    if (anyIdle) DropIdle(phase.Listed, phase.Step);
}

void ComponentLoop::MergeArrivals(Phase& phase) {
    if (phase.Arrivals.empty()) return;
    Sort(phase.Arrivals);
    m_Scratch.clear();
    // Both lists are in order already, so only the arrivals need sorting.
    std::ranges::merge(phase.Listed, phase.Arrivals, std::back_inserter(m_Scratch), RunsBefore);
    phase.Listed.assign(m_Scratch.begin(), m_Scratch.end());
    phase.Arrivals.clear();
}

void ComponentLoop::DropIdle(Components& components, SceneComponent::Step step) {
    std::erase_if(components, [step](SceneComponent* component) {
        if (component->m_IsRunning && (component->m_Steps & step)) return false;
        // Without clearing this, Enlist would turn the component away when it is next enabled.
        component->m_Listed &= ~step;
        return true;
    });
}

}  // namespace platform
