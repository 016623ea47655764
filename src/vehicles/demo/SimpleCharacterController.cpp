/*
 * Walks a first-person character by its input, and hands the player over to a car and back.
 * Getting in switches the walker's own object off and subscribes to the player controller's exit
 * event, whose handler switches it on again. One camera serves both states: it is hung on the
 * walker's mount or on the one in the car, and its pose starts afresh each time.
 */
#include "vehicles/demo/SimpleCharacterController.h"

#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/camera/MainCamera.h"
#include "vehicles/car/CarController.h"
#include "vehicles/demo/CharacterInput.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/sound/SoundHelper.h"
#include "vehicles/support/Extensions.h"

namespace vehicles {
namespace {

using Self = SimpleCharacterController;

constexpr float kReach = 2;      // m
constexpr float kMaxPitch = 45;  // degrees up and down

}  // namespace

void SimpleCharacterController::Describe(TypeBuilder<SimpleCharacterController>& type) {
    type.Field("CameraParent", &Self::CameraParent).Required();
    type.Field("Camera", &Self::Camera)
        .Field("CameraParentInCar", &Self::CameraParentInCar)
        .Field("Input", &Self::Input)
        .Field("MaxSpeed", &Self::MaxSpeed)
        .Field("PlayerControllerForCar", &Self::PlayerControllerForCar)
        .Operation("TryEnterCar", &Self::TryEnterCar);
}

void SimpleCharacterController::TryEnterCar() {
    // Comes before the search for a car, so the player controller is looked up or created even
    // when no car turns out to be in reach.
    FindPlayerControl();
    const Ref<CarController> car = CarInReach();
    if (!car || !PlayerControllerForCar) return;

    Owner().SetActive(false);
    PlayerControllerForCar->EnterInCar(car);
    // Held for one ride: OnExitFromCar drops it, so repeated rides don't pile up handlers.
    PlayerControllerForCar->OnExitAction.Subscribe(this, &Self::OnExitFromCar);
    HangCameraOn(CameraParentInCar);
}

void SimpleCharacterController::OnEnable() {
    if (Input) OtherExtentions::SetActive(*Input, true);
}

void SimpleCharacterController::OnStart() {
    if (Input) {
        Input->OnEntrerInCar.Subscribe(this, &Self::TryEnterCar);
    } else {
        // A missing input is reported but tolerated: OnFrame then reads zero for both axes, and
        // the walker stands still.
        Log::ErrorAt(this, "Input for CharacterController is null");
    }
    m_CharacterController = Owner().GetOrAddComponent<CharacterController>();
    if (!Camera) Camera = FindOrCreateMainCamera(CameraParent);
    HangCameraOn(CameraParent);
    SoundHelper::TryAddAudioListiner(Owner());
}

void SimpleCharacterController::OnFrame() {
    const Vector2 move = Input ? Input->MoveInput() : Vector2::Zero;
    const Vector2 view = Input ? Input->ViewInput() : Vector2::Zero;
    m_CharacterController->SimpleMove((Owner().Forward() * move.y + Owner().Right() * move.x) * MaxSpeed);
    // View input turns the whole object sideways but only the camera up and down, so walking stays
    // level. The rotation feeds on its own last value, and normalizing keeps rounding errors from
    // building up.
    Owner().SetLocalRotation((Owner().LocalRotation() * Quaternion::AngleAxis(view.x, Vector3::Up)).Normalized());
    // The angle counts downwards, hence the minus: from 0, a view.y of 10 gives -10, which is 10
    // degrees up.
    m_CameraVerticlaAngle = Clamp(m_CameraVerticlaAngle - view.y, -kMaxPitch, kMaxPitch);
    if (Camera) Camera->Owner().SetLocalRotation(Quaternion::AngleAxis(m_CameraVerticlaAngle, Vector3::Right));
}

void SimpleCharacterController::OnDisable() {
    if (Input) OtherExtentions::SetActive(*Input, false);
    // Matches the level pose that HangCameraOn gives the camera, so the view doesn't jump to an
    // old pitch after a ride.
    m_CameraVerticlaAngle = 0;
}

void SimpleCharacterController::OnExitFromCar(Ref<CarController> car) {
    PlayerControllerForCar->OnExitAction.Unsubscribe(this, &Self::OnExitFromCar);
    // Placed while still switched off, so the walker reappears beside the car and not where it got
    // in.
    if (car) StandBeside(*car);
    Owner().SetActive(true);
    if (!Camera) Camera = platform::Camera::Main();
    HangCameraOn(CameraParent);
}

void SimpleCharacterController::FindPlayerControl() {
    if (!PlayerControllerForCar) PlayerControllerForCar = PlayerController::GetOrCreatePlayerController();
    if (CameraParentInCar || !PlayerControllerForCar) return;
    // Inactive objects are searched too, so a rig that is switched off at this moment still yields
    // its mount.
    const auto rig = PlayerControllerForCar->GetComponentInChildren<CameraController>(Search::IncludeInactive);
    if (rig) CameraParentInCar = rig->CameraParentTransform;
}

Ref<CarController> SimpleCharacterController::CarInReach() const {
    if (!Camera) return {};
    const RayHit hit = Physics::Raycast({Camera->Owner().Position(), Camera->Owner().Forward()}, kReach);
    // The collider may sit on a child of the car, hence the search through the parents.
    return hit ? hit.Collider->GetComponentInParent<CarController>() : nullptr;
}

void SimpleCharacterController::StandBeside(const CarController& car) {
    // A steering wheel at a local x of -0.4 gives the left side; one at 0 or above, or none, gives
    // the right.
    const float side = car.SteerWheel && car.SteerWheel->LocalPosition().x < 0 ? -1 : 1;
    // A radius of 0.4 and an extent of 0.9 put the walker 1.3 m from the car's position, clear of
    // its side.
    const Vector3 across = car.Owner().Right() * side * (m_CharacterController->Radius() + car.Bounds().Extents.x);
    Owner().SetPose(car.Owner().Position() + across + Vector3::Up * (m_CharacterController->Height() / 2),
                    Quaternion::LookRotation(VectorExtentions::ZeroHeight(car.Owner().Forward())));
}

void SimpleCharacterController::HangCameraOn(Ref<SceneObject> parent) const {
    if (!Camera || !parent) return;
    SceneObject& camera = Camera->Owner();
    camera.SetParent(parent, Keep::LocalPose);
    camera.SetLocalPosition(Vector3::Zero);
    camera.SetLocalRotation(Quaternion::Identity);
}

}  // namespace vehicles
