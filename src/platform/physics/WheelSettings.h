#pragma once

#include "platform/core/Vector.h"

namespace platform {

template <class T>
class TypeBuilder;

/// A tyre's grip over its slip. It rises from the origin to the extremum, eases to the asymptote and stays there.
/// The force is the curve's value × `Stiffness` × the wheel's load.
struct FrictionCurve {
    float ExtremumSlip = 0.2f;
    float ExtremumValue = 1;
    float AsymptoteSlip = 0.6f;
    float AsymptoteValue = 0.75f;
    float Stiffness = 1;

    static void Describe(TypeBuilder<FrictionCurve>& type);
};

/// How finely a fixed step is divided for a vehicle's wheels.
struct WheelSubSteps {
    float SpeedThreshold = 40;  // m/s
    int Below = 100;
    int Above = 20;
};

/// What a wheel is made of. Everything may change between steps.
struct WheelSettings {
    float Radius = 0.35f;      // m
    float Mass = 20;           // kg; gives the inertia of the spin, and adds nothing to the body's mass
    float SpinDamping = 0.1f;  // N m per rad/s; the only rolling resistance

    Vector3 Center;                   // the hub at full compression, in the object's frame
    float SuspensionDistance = 0.3f;  // m that the hub can drop below `Center`
    float Spring = 35000;             // N/m from full extension: at rest the wheel sags by its load / `Spring`
    float Damper = 4000;              // N per m/s

    /// Metres above the ground at which the tyre's forces act. Nearer the centre of mass, the body rolls and dives
    /// less and is harder to tip over.
    float ForceHeight = 0;

    FrictionCurve ForwardFriction;   // over the slip ratio
    FrictionCurve SidewaysFriction;  // over the tangent of the slip angle
    WheelSubSteps SubSteps;          // a vehicle runs the most that any of its wheels asks for
};

}  // namespace platform
