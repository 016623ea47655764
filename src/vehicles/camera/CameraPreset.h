#pragma once

#include "platform/scene/SceneObject.h"
#include "vehicles/Module.h"

namespace vehicles {

/// One view of the vehicle camera.
struct CameraPreset {
    std::string PresetName;
    bool IsFirstPerson = false;   // from the car's `FirstPersonCameraPos`
    bool CheckObstacles = false;  // stays in front of scenery

    float LookingBackLimitAngle = 170;  // degrees by which the driver's head turns at most
    float LookingBackXOffset = 0.15f;   // m by which it has moved aside by then

    // Markers whose local poses are the camera's offsets for the smallest car and the largest. The second is optional.
    Ref<SceneObject> MinCameraLocalPosition;
    Ref<SceneObject> MaxCameraLocalPosition;
    float MinTargetVehicleSize = 5;   // m
    float MaxTargetVehicleSize = 40;  // m

    float VelocityMultiplier = 0;  // m by which the rig leads the car at 100 m/s
    bool EnableGForceOffset = false;
    float AccelerationGForceMultiplier = 20;  // m back for each m/s gained in a physics step
    float BrakeGForceMultiplier = 10;         // m forward for each m/s lost
    float GForceLerp = 0.01f;                 // weight of the latest step in that change of speed

    bool EnableRotation = false;                // the rig turns with the car; otherwise it keeps the world's axes
    bool OnlyYRotation = false;                 // it follows the heading alone
    float MinVerticalAngle = -15;               // degrees of pitch by hand
    float MaxVerticalAngle = 40;                // likewise
    float SetRotationSpeed = 5;                 // 1/s
    float AdditionalRotationMultiplier = 0.5f;  // share of a slide's angle by which the view turns

    float StandardFOV = 60;     // degrees
    float BoostFOV = 75;        // at full throttle on boost
    float SpeedFOVOffset = 30;  // added at 100 m/s
    float ChangeFovSpeed = 5;   // 1/s

    bool EnableShake = true;
    Vector2 ShakeCameraRadius{0.08f, 0.08f};  // m
    float ShakeSpeed = 1;                     // m/s at full shake
    float MinSpeedForStartShake = 15;         // m/s
    float MaxSpeedForMaxShake = 60;           // m/s

    // What `Init` reads from the markers.
    Vector3 GetMinLocalPosition;
    Vector3 GetMaxLocalPosition;
    Quaternion GetMinLocalRotation;
    Quaternion GetMaxLocalRotation;

    static void Describe(TypeBuilder<CameraPreset>& type);

    /// Reads the markers and destroys them.
    void Init();
    /// The camera's offset from the pivots for a car of that size; none in first person.
    Vector3 GetLocalPosition(float targetSize) const;
    Quaternion GetLocalRotation(float targetSize) const;

private:
    float SizeFraction(float size) const { return InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, size); }
};

}  // namespace vehicles
