/*
 * Turns the poses of two markers into a camera offset that suits the vehicle's size. `Init` has to
 * run first: it copies the poses and destroys the markers, and the two getters then blend between
 * the copies. First-person views bypass the blend, since the rig's root itself is placed at the
 * driver's eyes.
 */
#include "vehicles/camera/CameraPreset.h"

namespace vehicles {

// The poses that `Init` reads are left out here, as they are derived from the markers.
void CameraPreset::Describe(TypeBuilder<CameraPreset>& type) {
    type.Field("PresetName", &CameraPreset::PresetName)
        .Field("IsFirstPerson", &CameraPreset::IsFirstPerson)
        .Field("CheckObstacles", &CameraPreset::CheckObstacles)
        .Field("LookingBackLimitAngle", &CameraPreset::LookingBackLimitAngle)
        .Field("LookingBackXOffset", &CameraPreset::LookingBackXOffset)
        .Field("MinCameraLocalPosition", &CameraPreset::MinCameraLocalPosition)
        .Field("MaxCameraLocalPosition", &CameraPreset::MaxCameraLocalPosition)
        .Field("MinTargetVehicleSize", &CameraPreset::MinTargetVehicleSize)
        .Field("MaxTargetVehicleSize", &CameraPreset::MaxTargetVehicleSize)
        .Field("VelocityMultiplier", &CameraPreset::VelocityMultiplier)
        .Field("EnableGForceOffset", &CameraPreset::EnableGForceOffset)
        .Field("AccelerationGForceMultiplier", &CameraPreset::AccelerationGForceMultiplier)
        .Field("BrakeGForceMultiplier", &CameraPreset::BrakeGForceMultiplier)
        .Field("GForceLerp", &CameraPreset::GForceLerp)
        .Field("EnableRotation", &CameraPreset::EnableRotation)
        .Field("OnlyYRotation", &CameraPreset::OnlyYRotation)
        .Field("MinVerticalAngle", &CameraPreset::MinVerticalAngle)
        .Field("MaxVerticalAngle", &CameraPreset::MaxVerticalAngle)
        .Field("SetRotationSpeed", &CameraPreset::SetRotationSpeed)
        .Field("AdditionalRotationMultiplier", &CameraPreset::AdditionalRotationMultiplier)
        .Field("StandardFOV", &CameraPreset::StandardFOV)
        .Field("BoostFOV", &CameraPreset::BoostFOV)
        .Field("SpeedFOVOffset", &CameraPreset::SpeedFOVOffset)
        .Field("ChangeFovSpeed", &CameraPreset::ChangeFovSpeed)
        .Field("EnableShake", &CameraPreset::EnableShake)
        .Field("ShakeCameraRadius", &CameraPreset::ShakeCameraRadius)
        .Field("ShakeSpeed", &CameraPreset::ShakeSpeed)
        .Field("MinSpeedForStartShake", &CameraPreset::MinSpeedForStartShake)
        .Field("MaxSpeedForMaxShake", &CameraPreset::MaxSpeedForMaxShake);
}

void CameraPreset::Init() {
    if (MinCameraLocalPosition) {
        GetMinLocalPosition = MinCameraLocalPosition->LocalPosition();
        GetMinLocalRotation = MinCameraLocalPosition->LocalRotation();
    }
    // Without a second marker both ends are the same, and the offset no longer depends on the
    // size. The smaller end therefore has to be read first.
    GetMaxLocalPosition = MaxCameraLocalPosition ? MaxCameraLocalPosition->LocalPosition() : GetMinLocalPosition;
    GetMaxLocalRotation = MaxCameraLocalPosition ? MaxCameraLocalPosition->LocalRotation() : GetMinLocalRotation;
    Destroy(MinCameraLocalPosition);
    Destroy(MaxCameraLocalPosition);
}

Vector3 CameraPreset::GetLocalPosition(float targetSize) const {
    if (IsFirstPerson) return Vector3::Zero;
    // With the default limits of 5 and 40 m, a car and trailer of 22.5 m together put the camera
    // halfway between the two poses.
    return Lerp(GetMinLocalPosition, GetMaxLocalPosition, SizeFraction(targetSize));
}

Quaternion CameraPreset::GetLocalRotation(float targetSize) const {
    if (IsFirstPerson) return Quaternion::Identity;
    // The same fraction as for the position, so the angle always belongs to the place.
    return Slerp(GetMinLocalRotation, GetMaxLocalRotation, SizeFraction(targetSize));
}

}  // namespace vehicles
