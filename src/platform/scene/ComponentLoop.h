#pragma once

#include <array>
#include <vector>

#include "platform/scene/SceneComponent.h"

namespace platform {

/// Calls the components' start hooks and steps, by execution order and then by creation.
class ComponentLoop {
public:
    /// For a component that only finds out later whether it needs its frame hook. Turning the hook back on takes effect
    /// when the component is next enabled.
    static void SetTakesFrames(SceneComponent& component, bool takesFrames);

    /// Runs the hooks of components whose objects have just been activated or deactivated.
    static void FollowActivity(std::vector<SceneComponent*>& components);
    static void Sort(std::vector<SceneComponent*>& components);

    /// Takes note of a component that has just been enabled.
    void Admit(SceneComponent& component);
    /// Lets go of every component that is not running; called before any is freed.
    void DropIdle();

    void RunPendingStarts();
    void RunPhysicsStep();
    void RunFrame();
    void RunAfterFrame();

private:
    using Components = std::vector<SceneComponent*>;

    struct Phase {
        SceneComponent::Step Step;
        Components Listed;    // in running order
        Components Arrivals;  // enabled since the phase last ran
    };

    void Enlist(SceneComponent& component);
    void Run(Phase& phase, void (SceneComponent::*hook)());
    void MergeArrivals(Phase& phase);
    static void DropIdle(Components& components, SceneComponent::Step step);

    std::array<Phase, 3> m_Phases{{{SceneComponent::kPhysicsStep, {}, {}},
                                   {SceneComponent::kFrame, {}, {}},
                                   {SceneComponent::kAfterFrame, {}, {}}}};
    Components m_AwaitingStart;
    Components m_Scratch;
};

}  // namespace platform
