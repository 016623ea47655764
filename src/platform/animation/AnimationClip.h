#pragma once

#include "platform/core/Curve.h"
#include "platform/scene/DataAsset.h"

namespace platform {

/// How one bone turns, in degrees over seconds: {"Target": "Head", "Yaw": [[0, 0], [0.5, 40], [1, 0]]}.
struct AnimationTrack {
    std::string Target;
    Curve Pitch;
    Curve Yaw;
    Curve Roll;

    static void Describe(TypeBuilder<AnimationTrack>& type);

    Vector3 AnglesAt(float time) const { return {Pitch.Evaluate(time), Yaw.Evaluate(time), Roll.Evaluate(time)}; }
};

/// A recorded motion.
class AnimationClip final : public DataAsset {
public:
    float Length = 1;  // s
    std::vector<AnimationTrack> Tracks;
    Vector3 RootVelocity;  // m/s in the frame of whoever plays it

    static void Describe(TypeBuilder<AnimationClip>& type);
};

}  // namespace platform
