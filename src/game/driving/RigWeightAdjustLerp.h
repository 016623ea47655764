#pragma once

#include "game/Module.h"
#include "platform/scene/SceneComponent.h"

namespace platform {
class AnimationRig;
}

namespace game {

/// Eases the weight of a rig from one value to another, on request.
class RigWeightAdjustLerp final : public SceneComponent {
public:
    Ref<AnimationRig> rig;
    double startTime = 0;  // the game time at which the blend began
    float time = 0;        // how far it has come, in durations
    float duration = 0;    // s; without any, the blend ends in its first frame
    float targetWeight = 0;
    float startWeight = 0;
    bool One = false;  // while the blend runs

    static void Describe(TypeBuilder<RigWeightAdjustLerp>& type);

    /// Starts the blend, or starts it over.
    void AdjustWeight();
    /// Stops the blend, and leaves the weight where it is.
    void ZeroWeight() { One = false; }

private:
    void OnFrame() override;
};

}  // namespace game
