#pragma once

#include "platform/scene/DataAsset.h"

namespace platform {

/// A recorded motion, as far as the game's rules know it: by its name and its length.
class AnimationClip final : public DataAsset {
public:
    float Length = 1;  // s

    static void Describe(TypeBuilder<AnimationClip>& type) { type.Field("Length", &AnimationClip::Length); }
};

}  // namespace platform
