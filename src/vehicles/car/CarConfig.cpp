/*
 * Registers the fields of the engine, gearbox and steering settings with the type system, each
 * under its own name as a string. An annotation belongs to the field registered just before it, so
 * the order of the chained calls matters. Conditions refer to their switch by that same string, so
 * renaming a switch means changing its condition too.
 */
#include "vehicles/car/CarConfig.h"

#include "vehicles/settings/DesignerTypes.h"

namespace vehicles {

// The rev values depend on each other. MaxRPM has to lie above CutOffRPM, or the engine's target
// never reaches the limiter. TargetCutOffRPM has to lie below CutOffRPM, or the end of one cut-off
// would at once begin the next. The defaults of 7000, 6800 and 6400 keep that order.
void EngineConfig::Describe(TypeBuilder<EngineConfig>& type) {
    type.Field("MaxMotorTorque", &EngineConfig::MaxMotorTorque)
        .Field("MotorTorqueFromRpmCurve", &EngineConfig::MotorTorqueFromRpmCurve)
        .Field("MaxRPM", &EngineConfig::MaxRPM)
        .Field("MinRPM", &EngineConfig::MinRPM)
        .Field("RPMEngineToRPMWheelsFast", &EngineConfig::RPMEngineToRPMWheelsFast)
        .Field("RPMEngineToRPMWheelsSlow", &EngineConfig::RPMEngineToRPMWheelsSlow)
        .Field("SpeedLimit", &EngineConfig::SpeedLimit)
        .Field("CutOffRPM", &EngineConfig::CutOffRPM)
        .Annotate(FoldoutAttribute{"Rev limiter"})
        .Field("TargetCutOffRPM", &EngineConfig::TargetCutOffRPM)
        .Field("CutOffTime", &EngineConfig::CutOffTime)
        .Field("EnableTurbo", &EngineConfig::EnableTurbo)
        .Field("TurboIncreaseSpeed", &EngineConfig::TurboIncreaseSpeed)
        .Annotate(ShowInInspectorIf("EnableTurbo"))
        .Field("TurboDecreaseSpeed", &EngineConfig::TurboDecreaseSpeed)
        .Annotate(ShowInInspectorIf("EnableTurbo"))
        .Field("TurboAdditionalTorque", &EngineConfig::TurboAdditionalTorque)
        .Annotate(ShowInInspectorIf("EnableTurbo"))
        .Field("EnableBoost", &EngineConfig::EnableBoost)
        .Field("BoostAmount", &EngineConfig::BoostAmount)
        .Annotate(ShowInInspectorIf("EnableBoost"))
        .Field("BoostAdditionalPower", &EngineConfig::BoostAdditionalPower)
        .Annotate(ShowInInspectorIf("EnableBoost"))
        .Field("ProbabilityBackfire", &EngineConfig::ProbabilityBackfire)
        .Field("RPMToNextGear", &EngineConfig::RPMToNextGear)
        .Field("RPMToPrevGearDiff", &EngineConfig::RPMToPrevGearDiff);
}

// Only the reverse ratio hangs on a switch. Without HasRGear the engine code gives reverse a
// target of 0 rpm, which is then raised to idle.
void GearboxConfig::Describe(TypeBuilder<GearboxConfig>& type) {
    type.Field("ChangeUpGearTime", &GearboxConfig::ChangeUpGearTime)
        .Field("ChangeDownGearTime", &GearboxConfig::ChangeDownGearTime)
        .Field("AutomaticGearBox", &GearboxConfig::AutomaticGearBox)
        .Field("GearsRatio", &GearboxConfig::GearsRatio)
        .Field("MainRatio", &GearboxConfig::MainRatio)
        .Field("HasRGear", &GearboxConfig::HasRGear)
        .Field("ReversGearRatio", &GearboxConfig::ReversGearRatio)
        .Annotate(ShowInInspectorIf("HasRGear"));
}

// MaxSteerAngle and MaxSpeedForMaxAngularHelp both serve as divisors in the steering code and must
// not be 0. For SpeedLimit-like switches here, DriftLimitAngle, ABS and TCS, 0 means off.
void SteerConfig::Describe(TypeBuilder<SteerConfig>& type) {
    type.Field("MaxSteerAngle", &SteerConfig::MaxSteerAngle)
        .Field("EnableSteerLimit", &SteerConfig::EnableSteerLimit)
        .Field("SteerLimitCurve", &SteerConfig::SteerLimitCurve)
        .Annotate(ShowInInspectorIf("EnableSteerLimit"))
        .Field("SteerChangeSpeedToVelocity", &SteerConfig::SteerChangeSpeedToVelocity)
        .Field("SteerChangeSpeedFromVelocity", &SteerConfig::SteerChangeSpeedFromVelocity)
        .Field("MaxVelocityAngleForHelp", &SteerConfig::MaxVelocityAngleForHelp)
        .Field("MinSpeedForHelp", &SteerConfig::MinSpeedForHelp)
        .Field("HelpDriftIntensity", &SteerConfig::HelpDriftIntensity)
        .Field("HandBrakeAngularHelpCurve", &SteerConfig::HandBrakeAngularHelpCurve)
        .Field("DriftResistanceCurve", &SteerConfig::DriftResistanceCurve)
        .Field("MaxSpeedForMaxAngularHelp", &SteerConfig::MaxSpeedForMaxAngularHelp)
        .Field("DriftLimitAngle", &SteerConfig::DriftLimitAngle)
        .Field("ABS", &SteerConfig::ABS)
        .Field("TCS", &SteerConfig::TCS);
}

}  // namespace vehicles
