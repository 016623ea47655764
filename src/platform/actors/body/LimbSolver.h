#pragma once

#include "platform/scene/SceneComponent.h"

namespace platform {

/// Bends a limb of two bones so that its end reaches a target, or points at one that is out of reach. The nearest
/// `AnimationRig` at or above the solver's object says how strongly.
class LimbSolver final : public SceneComponent {
public:
    Ref<SceneObject> End;         // a hand or a foot; its parent and grandparent are the limb
    Ref<SceneObject> Target;      // for the end
    Ref<SceneObject> BendGoal;    // the elbow or knee bends towards it; without one, the way it does already
    Ref<SceneObject> RootTarget;  // where the shoulder or thigh is put, if anywhere

    static void Describe(TypeBuilder<LimbSolver>& type);

    /// After the figure has posed itself.
    int ExecutionOrder() const override { return -10; }

private:
    void OnAfterFrame() override;
};

}  // namespace platform
