#pragma once

#include "platform/core/LayerMask.h"
#include "platform/scene/DataAsset.h"
#include "vehicles/Module.h"

namespace vehicles {

/// What every computer driver goes by. It steers at a target point and slows down for a turn-prediction point, each
/// of which lies an offset plus a speed factor times its speed ahead.
struct BaseAIConfig {
    float MaxSpeed = 80;                       // m/s
    float MinSpeed = 6;                        // m/s
    float SetSteerAngleMultiplayer = 2;        // degrees of steering for each degree to the aim point
    float OffsetToTargetPoint = 5;             // m
    float SpeedFactorToTargetPoint = 0.5f;     // s
    float OffsetTurnPrediction = 11;           // m
    float SpeedFactorToTurnPrediction = 0.6f;  // s
    float LookAngleSppedFactor = 30;           // degrees of bend for which it slows down to `MinSpeed`
    float ReverseWaitTime = 2;                 // s stuck before it backs out
    float ReverseTime = 2;                     // s
    float BetweenReverseTimeForReset = 6;      // s after backing out within which being stuck again resets the car

    static void Describe(TypeBuilder<BaseAIConfig>& type);
};

struct RaceAIConfig {
    float Aggressiveness = 0.5f;                // 0 keeps to the speed of the car ahead, 1 ignores it
    float ObstacleHitDistance = 15;             // m that the front rays reach
    float HitPointHeight = 0.5f;                // m above the car's origin, of all rays
    float ChangeHorizontalOffsetSpeed = 3;      // m/s to the side at most
    float OffsetForMainHitPoints = 0.7f;        // m from the flanks to the front corner rays
    float OffsetForMainHitDirections = 0.8f;    // share of the way to the centre line by which those lean in
    float OffsetForAdditionalHitPoints = 1.2f;  // m from the flanks to the side rays
    float MainHitDellayTime = 0.4f;             // s between scans to the front
    float AdditionalHitDellayTime = 0.6f;       // s between scans along the sides

    static void Describe(TypeBuilder<RaceAIConfig>& type);
};

struct DriftAIConfig {
    float ObstacleHitDistance = 15;  // m that the ray reaches
    float HitPointHeight = 0.5f;     // m above the car's origin
    float HitDellayTime = 0.5f;      // s between scans

    static void Describe(TypeBuilder<DriftAIConfig>& type);
};

struct PursuitAIConfig {
    LayerMask ObstacleHitMask{179457};        // what the line of sight can end on: layers 0, 8, 10 to 13, 15 and 17
    float HitPointHeight = 0.5f;              // m above the car's origin
    float VisibilityArea = 150;               // m that it sees ahead
    float VisibilityAreaIgnoreObstacle = 30;  // m within which it notices the target without seeing it
    float HitDellayTime = 5;                  // s between looks

    static void Describe(TypeBuilder<PursuitAIConfig>& type);
};

/// Serves any driver; one whose own record is not in the asset goes by that record's defaults.
class BaseAIConfigAsset : public DataAsset {
public:
    BaseAIConfig AIConfig;

    static void Describe(TypeBuilder<BaseAIConfigAsset>& type);
};

class RaceAIConfigAsset final : public BaseAIConfigAsset {
public:
    vehicles::RaceAIConfig RaceAIConfig;

    static void Describe(TypeBuilder<RaceAIConfigAsset>& type);
};

class DriftAIConfigAsset final : public BaseAIConfigAsset {
public:
    vehicles::DriftAIConfig DriftAIConfig;

    static void Describe(TypeBuilder<DriftAIConfigAsset>& type);
};

class PursuitAIConfigAsset final : public BaseAIConfigAsset {
public:
    vehicles::PursuitAIConfig PursuitAIConfig;

    static void Describe(TypeBuilder<PursuitAIConfigAsset>& type);
};

}  // namespace vehicles
