#pragma once

#include <optional>

#include "platform/core/LayerMask.h"
#include "vehicles/camera/CameraPreset.h"
#include "vehicles/player/InitializePlayer.h"

namespace platform {
class Camera;
}

namespace vehicles {

class CarControllerInput;

/// The camera that follows the player's car. Its own object is the root of a rig, and sits on the car:
///
///     root / HorizontalRotation / VerticalRotation / CameraParentTransform / MainCamera
///
/// Binding and presets are in CameraController.cpp, the work of each frame in CameraFollow.cpp.
class CameraController final : public InitializePlayer {
public:
    Ref<CarControllerInput> UserControl;      // optional; turns the view and changes the preset
    std::vector<CameraPreset> CameraPresets;  // in the order of the view button
    Ref<SceneObject> HorizontalRotation;      // the yaw pivot
    Ref<SceneObject> VerticalRotation;        // the pitch pivot
    Ref<SceneObject> CameraParentTransform;   // the offset from the pivots
    Ref<Camera> MainCamera;  // by default the scene's, which whoever binds the rig has to hang into it; or a new one

    float ChangeCameraSpeed = 5;     // 1/s of the move between presets
    float DellayAfterMouseMove = 5;  // s of driving after which a view that was turned by hand swings back
    LayerMask ObstacleMask;
    float DistanceToObstacle = 0.1f;  // m
    int PlayerIndex = 0;              // each player's choice of preset is stored apart

    static void Describe(TypeBuilder<CameraController>& type);

    /// A vehicle that is no car is bound, but not followed.
    bool Initialize(Ref<VehicleController> vehicle) override;
    void Uninitialize() override;

    /// -1 until the camera is created.
    int ActivePresetIndex() const { return m_ActivePresetIndex; }
    /// A copy of that entry of `CameraPresets`, taken when it was selected.
    const CameraPreset& ActivePreset() const { return m_ActivePreset; }
    void SetActivePreset(CameraPreset preset) { m_ActivePreset = std::move(preset); }
    bool CameraWasRotatedManually() const { return m_TimerAfterMouseMove > 0; }
    bool IsSoftMoving() const { return m_SoftMove.IsRunning(); }
    /// The driver's eyes or the middle of the car, as of the first call in this frame.
    Vector3 TargetPoint();

    /// Moves on to the next preset that the car allows, and stores the choice.
    void SetNextCamera();
    /// Glides to the place that the preset has for the car and its trailer.
    void SoftMoveCamera(bool needCheckObstacles = true);
    /// Selects the preset at the active index; `fastCameraRotation` also puts the camera in its place at once.
    void UpdateActiveCamera(bool fastCameraRotation);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;
    void OnResetCar();
    void OnConnectTrailer() { SoftMoveCamera(); }

    std::string PreferenceKey() const;
    bool CanShow(const CameraPreset& preset) const;
    bool HasView() const { return !CameraPresets.empty() && CanShow(m_ActivePreset); }
    float CarSize() const;
    void CenterPivots();
    void SetOffset(Vector3 position, Quaternion rotation, float rayMargin);
    ResumableRoutine DoSoftMove(bool needCheckObstacles);

    bool CarIsMoving() const;
    void UpdateRotationTargets();
    void TurnByHand(Vector2 view);
    float AutomaticYaw() const;
    Quaternion RigRotationGoal() const;
    void TurnPivots();
    void TurnHead(float blend);
    void UpdateFieldOfView(float speedFraction);
    /// Puts the camera in front of the nearest obstacle, or else at its shaken offset; true for the former.
    bool CheckObstacles();
    std::optional<Vector3> FindObstacle() const;
    void ApplyGForce();
    void UpdateEffects();

    int m_ActivePresetIndex = -1;
    CameraPreset m_ActivePreset;
    ResumableRoutine m_SoftMove;
    std::optional<float> m_PreInitializedFOV;  // while a car is bound

    Vector3 m_TargetPoint;
    std::optional<std::int64_t> m_CurrentFrame;  // for which `m_TargetPoint` holds

    bool m_ManualRotation = false;
    float m_TimerAfterMouseMove = 0;        // s
    float m_TargetHorizontalRotation = 0;   // degrees
    float m_LimitedHorizontalRotation = 0;  // degrees of the driver's head
    float m_TargetVerticalRotation = 0;     // degrees

    Vector3 m_LocalCameraPos;  // before obstacles, shake and push
    float m_RayDistance = 0;
    float m_CarSpeedDelta = 0;  // m/s a physics step, smoothed
    float m_PrevCarSpeed = 0;
    Vector3 m_CurrentShakeCameraPos;
    Vector3 m_TargetShakeCameraPos;
};

}  // namespace vehicles
