/*
 * Binds the camera rig to a car and selects the preset that it shows. Binding subscribes to the
 * car, centres the pivots, notes the camera's field of view and loads the stored preset index;
 * unbinding drops the subscriptions and gives the field of view back. A preset is reached by a cut
 * in `UpdateActiveCamera` or a glide in `DoSoftMove`. Both go through `SetOffset`, which also
 * records the undisturbed offset and the ray length for the obstacle check of each frame.
 */
#include "vehicles/camera/CameraController.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/PreferenceStore.h"
#include "vehicles/camera/MainCamera.h"
#include "vehicles/car/CarController.h"
#include "vehicles/car/TrailerController.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/support/Extensions.h"

namespace vehicles {
namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// takes rotations within about 0.16 degrees as equal.
constexpr float kSameRotationDot = 0.999999f;

/// Blends toward the target, and lands on it once the steps have become too small for a float to take.
template <class Value>
Value Approach(Value current, Value target, float blend) {
    // With a blend of 0, as when time stands still, `next` would equal `current` and pass for an
    // arrival, and the camera would jump to the target.
    if (blend <= 0) return current;
    const Value next = Lerp(current, target, blend);
    return next == current ? target : next;
}

}  // namespace

void CameraController::Describe(TypeBuilder<CameraController>& type) {
    using Self = CameraController;
    type.Base<InitializePlayer>().Field("UserControl", &Self::UserControl).Field("CameraPresets", &Self::CameraPresets);
    type.Field("HorizontalRotation", &Self::HorizontalRotation).Required();
    type.Field("VerticalRotation", &Self::VerticalRotation).Required();
    type.Field("CameraParentTransform", &Self::CameraParentTransform).Required();
    type.Field("MainCamera", &Self::MainCamera)
        .Field("ChangeCameraSpeed", &Self::ChangeCameraSpeed)
        .Field("DellayAfterMouseMove", &Self::DellayAfterMouseMove)
        .Field("ObstacleMask", &Self::ObstacleMask)
        .Field("DistanceToObstacle", &Self::DistanceToObstacle)
        .Field("PlayerIndex", &Self::PlayerIndex)
        .Operation("SetNextCamera", &Self::SetNextCamera)
        .Value("ActivePresetIndex", &Self::ActivePresetIndex);
}

bool CameraController::Initialize(Ref<VehicleController> vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) return false;
    if (!Car()) return true;

    Car()->OnConnectTrailer.Subscribe(this, &CameraController::OnConnectTrailer);
    Car()->AfterResetVehicleAction.Subscribe(this, &CameraController::OnResetCar);
    // The cached point may come from another car bound earlier in this same frame, and the rig is
    // placed by it just below.
    m_CurrentFrame.reset();
    CenterPivots();
    Owner().SetPose(TargetPoint(), Car()->Owner().Rotation());

    if (!MainCamera) MainCamera = FindOrCreateMainCamera(CameraParentTransform);
    if (MainCamera) m_PreInitializedFOV = MainCamera->FieldOfView;

    // A stored index that no longer fits the list is brought back to 0 by `UpdateActiveCamera`.
    m_ActivePresetIndex = PreferenceStore::GetInt(PreferenceKey());
    UpdateActiveCamera(true);
    return true;
}

void CameraController::Uninitialize() {
    if (Car()) {
        Car()->OnConnectTrailer.UnsubscribeAll(this);
        Car()->AfterResetVehicleAction.UnsubscribeAll(this);
    }
    if (MainCamera && m_PreInitializedFOV) MainCamera->FieldOfView = *m_PreInitializedFOV;
    // Cleared so that a second call leaves the field of view alone.
    m_PreInitializedFOV.reset();
    InitializePlayer::Uninitialize();
}

Vector3 CameraController::TargetPoint() {
    const Ref<CarController> car = Car();
    // Without a car or its body the rig's own position is the target, so it stays where it is.
    if (!car || !car->RB()) return Owner().Position();
    if (m_CurrentFrame != Time::FrameCount()) {
        m_CurrentFrame = Time::FrameCount();
        const bool isAtEyes = m_ActivePreset.IsFirstPerson && car->FirstPersonCameraPos;
        m_TargetPoint =
            isAtEyes ? car->FirstPersonCameraPos->Position() : car->Owner().TransformPoint(car->Bounds().Center);
    }
    return m_TargetPoint;
}

void CameraController::SetNextCamera() {
    if (CameraPresets.empty()) return;
    m_ActivePresetIndex = MathExtentions::Repeat(m_ActivePresetIndex + 1, 0, int(CameraPresets.size()) - 1);
    // Only `TurnHead` moves the yaw pivot aside, and only in first person, so the shift has to be
    // taken out here before another view uses the pivot.
    m_LimitedHorizontalRotation = 0;
    HorizontalRotation->SetLocalPosition(Vector3::Zero);
    // Stored before the move, because a preset that the car can't show makes the move call this
    // method again. The last index written is then that of the preset on screen.
    PreferenceStore::SetInt(PreferenceKey(), m_ActivePresetIndex);
    SoftMoveCamera();
}

void CameraController::SoftMoveCamera(bool needCheckObstacles) {
    UpdateActiveCamera(false);
    // If the selection had to skip a preset, a nested call has already started a glide. It is
    // stopped here so that a single one drives the camera.
    m_SoftMove.Stop();
    if (HasView()) m_SoftMove = StartRoutine(DoSoftMove(needCheckObstacles));
}

void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
    if (m_ActivePresetIndex < 0 || m_ActivePresetIndex >= std::ssize(CameraPresets)) m_ActivePresetIndex = 0;
    if (CameraPresets.empty()) return;

    m_ActivePreset = CameraPresets[m_ActivePresetIndex];
    if (!CanShow(m_ActivePreset)) {
        // `SetNextCamera` comes back here through `SoftMoveCamera`, once for each preset it skips.
        // Checking that at least one can be shown is what ends that recursion.
        if (std::ranges::any_of(CameraPresets, [this](auto& preset) { return CanShow(preset); })) SetNextCamera();
        return;
    }
    if (!fastCameraRotation) return;
    if (m_ActivePreset.EnableRotation) CenterPivots();
    SetOffset(m_ActivePreset.GetLocalPosition(CarSize()), m_ActivePreset.GetLocalRotation(CarSize()), 0);
}

void CameraController::OnCreate() {
    // This comes before the selection, since selecting copies the preset, and a copy taken earlier
    // would lack the poses read from the markers.
    for (CameraPreset& preset : CameraPresets) preset.Init();
    m_ActivePresetIndex = 0;
    UpdateActiveCamera(true);
}

void CameraController::OnStart() {
    InitializePlayer::OnStart();
    if (UserControl) UserControl->OnChangeViewAction.Subscribe(this, &CameraController::SetNextCamera);
}

void CameraController::OnResetCar() {
    Owner().SetPosition(TargetPoint());
    // A view recently turned by hand outlives the reset; otherwise the pivots and the offset
    // return at once.
    if (m_ActivePreset.EnableRotation && !CameraWasRotatedManually()) UpdateActiveCamera(true);
}

std::string CameraController::PreferenceKey() const {
    return Format("CameraIndex{0}", PlayerIndex);
}

bool CameraController::CanShow(const CameraPreset& preset) const {
    // Without a car each preset passes, so that one can be selected before binding.
    return !preset.IsFirstPerson || !Car() || Car()->FirstPersonCameraPos;
}

float CameraController::CarSize() const {
    if (!Car()) return 0;
    const Ref<TrailerController> trailer = Car()->ConnectedTrailer();
    return Car()->Size() + (trailer ? trailer->Size() : 0);
}

void CameraController::CenterPivots() {
    m_TargetHorizontalRotation = m_TargetVerticalRotation = 0;
    HorizontalRotation->SetLocalRotation(Quaternion::Identity);
    VerticalRotation->SetLocalRotation(Quaternion::Identity);
}

void CameraController::SetOffset(Vector3 position, Quaternion rotation, float rayMargin) {
    CameraParentTransform->SetLocalPosition(position);
    CameraParentTransform->SetLocalRotation(rotation);
    // Obstacles and acceleration move the transform itself, so the undisturbed place is kept here
    // for the next frame to start from.
    m_LocalCameraPos = position;
    m_RayDistance = position.Length() + rayMargin;
}

ResumableRoutine CameraController::DoSoftMove(bool needCheckObstacles) {
    const Vector3 targetPosition = m_ActivePreset.GetLocalPosition(CarSize());
    const Quaternion targetRotation = m_ActivePreset.GetLocalRotation(CarSize());
    // The progress is kept in locals because `CheckObstacles` and `ApplyGForce` displace the
    // transform during the glide, and reading it back would mix their shifts into the blend.
    Vector3 position = CameraParentTransform->LocalPosition();
    Quaternion rotation = CameraParentTransform->LocalRotation();

    // A quaternion and its negative are the same rotation, hence the absolute value.
    while (!Approximately(position, targetPosition) || Abs(Dot(rotation, targetRotation)) <= kSameRotationDot) {
        const float blend = Time::Delta() * ChangeCameraSpeed;
        position = Approach(position, targetPosition, blend);
        rotation = Approach(rotation, targetRotation, blend);
        SetOffset(position, rotation, DistanceToObstacle);
        if (!needCheckObstacles || !CheckObstacles()) ApplyGForce();
        co_await EndOfFrame();
    }
    // The ray has to reach the preset's place, however near an obstacle is holding the camera just now.
    m_LocalCameraPos = targetPosition;
    m_RayDistance = targetPosition.Length() + DistanceToObstacle;
    if (needCheckObstacles && !CheckObstacles()) ApplyGForce();
}

}  // namespace vehicles
