#pragma once

#include "platform/core/Math.h"

namespace platform {

/// A number that follows its target in a straight line.
struct AnimFloat {
    float Current = 0;
    float Target = 0;

    /// `smoothing` is the seconds that one unit takes; with none, it arrives at once.
    void Step(float smoothing, float seconds) {
        Current = smoothing > 0 ? MoveTowards(Current, Target, seconds / smoothing) : Target;
    }
};

}  // namespace platform
