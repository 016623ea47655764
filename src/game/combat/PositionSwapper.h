#pragma once

#include "game/Module.h"
#include "platform/scene/SceneComponent.h"

namespace game {

/// Brings a character's controller to where its ragdoll lies, and puts the ragdoll back on the mannequin.
class PositionSwapper final : public SceneComponent {
public:
    Ref<SceneObject> Controller;
    Ref<SceneObject> Mannequin;
    Ref<SceneObject> Ragdoll;
    float Delay = 0;  // s

    static void Describe(TypeBuilder<PositionSwapper>& type);

    /// Swaps after the delay, and never inside this call.
    void Execute() { StartRoutine(Swap()); }

private:
    ResumableRoutine Swap();
};

}  // namespace game
