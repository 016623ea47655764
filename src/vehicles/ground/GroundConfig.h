#pragma once

#include <memory>
#include <string>

#include "platform/core/TypeBuilder.h"
#include "vehicles/Module.h"

namespace platform {
class ParticleSystem;
}

namespace vehicles {

enum class GroundType { Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert };

/// How one kind of surface grips, and what wheels throw up from it.
struct GroundConfig {
    std::string Caption;
    vehicles::GroundType GroundType = GroundType::Default;
    Ref<ParticleSystem> IdleParticles;  // template, for rolling wheels
    Ref<ParticleSystem> SlipParticles;  // template, for slipping wheels
    bool TemperatureDependent = false;  // the particles follow the tyre's temperature
    bool SpeedDependent = false;        // the particles follow the vehicle's speed
    float WheelStiffness = 0;           // scales the tyres' grip

    static void Describe(TypeBuilder<GroundConfig>& type);
};

/// Shared, because a wheel may outlive the registry that told it what it stands on.
using SharedGroundConfig = std::shared_ptr<const GroundConfig>;

}  // namespace vehicles
