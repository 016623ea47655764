/*
 * Blends a rig's weight over time. AdjustWeight notes the start time and raises One; OnFrame then
 * moves the weight each frame and lowers One when the target is reached.
 */
#include "game/driving/RigWeightAdjustLerp.h"

#include "platform/animation/Animator.h"

namespace game {

void RigWeightAdjustLerp::Describe(TypeBuilder<RigWeightAdjustLerp>& type) {
    using Self = RigWeightAdjustLerp;
    type.Field("rig", &Self::rig).Required();
    type.Field("startTime", &Self::startTime)
        .Field("time", &Self::time)
        .Field("duration", &Self::duration)
        .Field("targetWeight", &Self::targetWeight)
        .Field("startWeight", &Self::startWeight)
        .Field("One", &Self::One)
        .Operation("AdjustWeight", &Self::AdjustWeight)
        .Operation("ZeroWeight", &Self::ZeroWeight);
}

void RigWeightAdjustLerp::AdjustWeight() {
    One = true;
    startTime = Time::Now();
}

void RigWeightAdjustLerp::OnFrame() {
    if (!One || !rig) return;
    // With a duration of 2 s, 0.5 s gives 0.25. A duration of zero or less gives 1, without a
    // division.
    time = duration > 0 ? float(Time::Now() - startTime) / duration : 1;
    // The formula's own end can miss the target by a rounding.
    rig->Weight = time < 1 ? SmoothStep(startWeight, targetWeight, time) : targetWeight;
    // Exact comparison works because the last step assigns targetWeight itself.
    One = rig->Weight != targetWeight;
}

}  // namespace game
