#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/core/TypeBuilder.h"
#include "vehicles/Module.h"

namespace vehicles {

struct EngineConfig {
    float MaxMotorTorque = 150;     // N m, shared equally by the drive wheels
    Curve MotorTorqueFromRpmCurve;  // share of that torque over thousands of rpm
    float MaxRPM = 7000;
    float MinRPM = 700;                   // idle
    float RPMEngineToRPMWheelsFast = 15;  // 1/s at which the engine speed rises to its target under throttle
    float RPMEngineToRPMWheelsSlow = 4;   // 1/s at which it follows otherwise
    float SpeedLimit = 0;                 // m/s; the torque fades from half of it on; 0 for none

    float CutOffRPM = 6800;        // where the rev limiter steps in
    float TargetCutOffRPM = 6400;  // what it pulls the engine down to
    float CutOffTime = 0.1f;       // s

    bool EnableTurbo = false;
    float TurboIncreaseSpeed = 3;        // 1/s at the rev limit
    float TurboDecreaseSpeed = 10;       // 1/s
    float TurboAdditionalTorque = 0.2f;  // share of extra torque at full pressure

    bool EnableBoost = false;
    float BoostAmount = 2;           // s in the reserve
    float BoostAdditionalPower = 1;  // share of extra torque

    float ProbabilityBackfire = 0.2f;  // at a cut-off or an upshift
    float RPMToNextGear = 6500;
    float RPMToPrevGearDiff = 500;  // a downshift has to land this far below `RPMToNextGear`

    static void Describe(TypeBuilder<EngineConfig>& type);
};

struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;    // s without drive
    float ChangeDownGearTime = 0.2f;  // s without drive
    bool AutomaticGearBox = true;
    std::vector<float> GearsRatio;  // first gear first
    float MainRatio = 0;            // multiplies every gear
    bool HasRGear = true;
    float ReversGearRatio = 0;  // positive

    static void Describe(TypeBuilder<GearboxConfig>& type);
};

struct SteerConfig {
    float MaxSteerAngle = 25;  // degrees
    bool EnableSteerLimit = true;
    Curve SteerLimitCurve;  // share of the lock over m/s

    // Degrees a second over the angle between the wheels and the velocity.
    Curve SteerChangeSpeedToVelocity;
    Curve SteerChangeSpeedFromVelocity;  // while the drift help is on and the wheels do not turn toward the velocity

    float MaxVelocityAngleForHelp = 120;  // degrees
    float MinSpeedForHelp = 1.5f;         // m/s
    float HelpDriftIntensity = 0.8f;      // degrees of counter-steer for each degree of slide

    // Extra yaw in rad/s², over a yaw rate in rad/s.
    Curve HandBrakeAngularHelpCurve;  // read at minus the rate with the hand brake, and at the rate on a brake stand
    Curve DriftResistanceCurve;       // while counter-steering, over the rate at which the slide grows
    float MaxSpeedForMaxAngularHelp = 20;  // m/s
    float DriftLimitAngle = 0;             // degrees at which the car stops turning out; 0 for none

    float ABS = 0;  // strength, 0..1; 0 is off
    float TCS = 0;  // likewise

    static void Describe(TypeBuilder<SteerConfig>& type);
};

}  // namespace vehicles
