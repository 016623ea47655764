/*
 * Lists the settings of the computer drivers for the type builder, pairing a string name with a
 * member pointer for each. The plain records are described first; the assets then take in a whole
 * record as a single field, and the specialised assets add theirs to that of the base asset.
 */
#include "vehicles/ai/AIConfig.h"

namespace vehicles {

// The strings repeat the members' spelling, oddities included. The compiler does not check them
// against the members, so renaming one side leaves the other unchanged. With the defaults, a car
// at 20 m/s steers at a point 5 + 0.5 * 20 = 15 m ahead and brakes for one 11 + 0.6 * 20 = 23 m
// ahead.
void BaseAIConfig::Describe(TypeBuilder<BaseAIConfig>& type) {
    type.Field("MaxSpeed", &BaseAIConfig::MaxSpeed)
        .Field("MinSpeed", &BaseAIConfig::MinSpeed)
        .Field("SetSteerAngleMultiplayer", &BaseAIConfig::SetSteerAngleMultiplayer)
        .Field("OffsetToTargetPoint", &BaseAIConfig::OffsetToTargetPoint)
        .Field("SpeedFactorToTargetPoint", &BaseAIConfig::SpeedFactorToTargetPoint)
        .Field("OffsetTurnPrediction", &BaseAIConfig::OffsetTurnPrediction)
        .Field("SpeedFactorToTurnPrediction", &BaseAIConfig::SpeedFactorToTurnPrediction)
        .Field("LookAngleSppedFactor", &BaseAIConfig::LookAngleSppedFactor)
        .Field("ReverseWaitTime", &BaseAIConfig::ReverseWaitTime)
        .Field("ReverseTime", &BaseAIConfig::ReverseTime)
        .Field("BetweenReverseTimeForReset", &BaseAIConfig::BetweenReverseTimeForReset);
}

// Distance and delay depend on each other: with the defaults, a car at 20 m/s covers 8 m between
// two front scans, out of a reach of 15 m.
void RaceAIConfig::Describe(TypeBuilder<RaceAIConfig>& type) {
    type.Field("Aggressiveness", &RaceAIConfig::Aggressiveness)
        .Field("ObstacleHitDistance", &RaceAIConfig::ObstacleHitDistance)
        .Field("HitPointHeight", &RaceAIConfig::HitPointHeight)
        .Field("ChangeHorizontalOffsetSpeed", &RaceAIConfig::ChangeHorizontalOffsetSpeed)
        .Field("OffsetForMainHitPoints", &RaceAIConfig::OffsetForMainHitPoints)
        .Field("OffsetForMainHitDirections", &RaceAIConfig::OffsetForMainHitDirections)
        .Field("OffsetForAdditionalHitPoints", &RaceAIConfig::OffsetForAdditionalHitPoints)
        .Field("MainHitDellayTime", &RaceAIConfig::MainHitDellayTime)
        .Field("AdditionalHitDellayTime", &RaceAIConfig::AdditionalHitDellayTime);
}

void DriftAIConfig::Describe(TypeBuilder<DriftAIConfig>& type) {
    type.Field("ObstacleHitDistance", &DriftAIConfig::ObstacleHitDistance)
        .Field("HitPointHeight", &DriftAIConfig::HitPointHeight)
        .Field("HitDellayTime", &DriftAIConfig::HitDellayTime);
}

// The two areas work together: by default a target 25 m away is noticed even behind an obstacle,
// one 100 m away only when it is seen.
void PursuitAIConfig::Describe(TypeBuilder<PursuitAIConfig>& type) {
    type.Field("ObstacleHitMask", &PursuitAIConfig::ObstacleHitMask)
        .Field("HitPointHeight", &PursuitAIConfig::HitPointHeight)
        .Field("VisibilityArea", &PursuitAIConfig::VisibilityArea)
        .Field("VisibilityAreaIgnoreObstacle", &PursuitAIConfig::VisibilityAreaIgnoreObstacle)
        .Field("HitDellayTime", &PursuitAIConfig::HitDellayTime);
}

void BaseAIConfigAsset::Describe(TypeBuilder<BaseAIConfigAsset>& type) {
    type.Field("AIConfig", &BaseAIConfigAsset::AIConfig);
}

void RaceAIConfigAsset::Describe(TypeBuilder<RaceAIConfigAsset>& type) {
    // `Base` brings in `AIConfig`, so the asset carries the common record beside its own.
    type.Base<BaseAIConfigAsset>().Field("RaceAIConfig", &RaceAIConfigAsset::RaceAIConfig);
}

void DriftAIConfigAsset::Describe(TypeBuilder<DriftAIConfigAsset>& type) {
    type.Base<BaseAIConfigAsset>().Field("DriftAIConfig", &DriftAIConfigAsset::DriftAIConfig);
}

void PursuitAIConfigAsset::Describe(TypeBuilder<PursuitAIConfigAsset>& type) {
    type.Base<BaseAIConfigAsset>().Field("PursuitAIConfig", &PursuitAIConfigAsset::PursuitAIConfig);
}

}  // namespace vehicles
