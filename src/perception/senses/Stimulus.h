#pragma once

#include <string>

#include "perception/Module.h"
#include "platform/core/Vector.h"

namespace perception {

/// Something that reaches the senses from one place.
struct IStimulus {
    std::string Tag;
    Vector3 Position;
    float Radius = 0;     // m
    float Intensity = 0;  // 1 is the usual full level
};

/// As loud at its radius as at its centre: the radius only tells an emitter whom to deliver it to.
struct StimulusNoise : IStimulus {
    void DecreaseIntensity(float amount) { Intensity -= amount; }
};

/// Fades to nothing at its radius.
struct StimulusScent : IStimulus {};

}  // namespace perception
