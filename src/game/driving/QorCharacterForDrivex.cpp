/*
 * Runs the change between walking and driving in both directions. TryEnterCar checks the car,
 * swaps cameras and canvases, binds the player control and has the driver seated. It also
 * subscribes OnExitFromCar to the control's OnExitAction, and that event is what later brings the
 * character back on foot. The swaps in the two methods mirror each other, so an object added to
 * one needs its counterpart in the other.
 */
#include "game/driving/QorCharacterForDrivex.h"

#include "game/driving/QorPlayerControlForDrivex.h"
#include "game/driving/QorVehicleIdentity.h"
#include "platform/actors/Character.h"
#include "platform/render/Camera.h"
#include "platform/scene/FirstScene.h"
#include "platform/scene/Scene.h"
#include "platform/scripting/Actions.h"
#include "vehicles/car/CarController.h"

namespace game {
namespace {

using Self = QorCharacterForDrivex;

constexpr float kExitClearance = 2;  // m between the side of the car and the character that has left it

}  // namespace

void QorCharacterForDrivex::Describe(TypeBuilder<QorCharacterForDrivex>& type) {
    type.Field("Camera", &Self::Camera).Required();
    type.Field("CameraParentInCar", &Self::CameraParentInCar).Required();
    type.Field("CharacterController", &Self::CharacterController).Required();
    type.Field("PlayerControllerForCar", &Self::PlayerControllerForCar).Required();
    // Not required, unlike its neighbours: it is empty whenever the character stands at no door.
    type.Field("CarController", &Self::CarController);
    type.Field("ShotCamera", &Self::ShotCamera).Required();
    type.Field("CanvasDRIVEX", &Self::CanvasDRIVEX).Required();
    type.Field("CanvasPlayer", &Self::CanvasPlayer).Required();
    type.Field("ExitCar", &Self::ExitCar).Required();
    type.Field("qorVehicleIdentity", &Self::qorVehicleIdentity).Required();
    type.Field("seatActions", &Self::seatActions);
    type.Operation("TryEnterCar", &Self::TryEnterCar).Operation("ResetScene", &Self::ResetScene);
}

void QorCharacterForDrivex::TryEnterCar() {
    // The doors write this field, so it is read once and the steps below all work on the same car.
    const Ref<vehicles::CarController> car = CarController;
    if (!car || !QorVehicleIdentity::FindSeat(car->Owner())) return;

    // Must precede SetDriverPostion, which looks for the seat and the anchors in this vehicle.
    qorVehicleIdentity->CurrentVehicle = car->Owner();
    CanvasPlayer->SetActive(false);
    ShotCamera->SetActive(false);
    Camera->Owner().SetActive(true);

    PlayerControllerForCar->EnterInCar(car);
    // A driver who changes straight into another car is still subscribed.
    PlayerControllerForCar->OnExitAction.Unsubscribe(this, &Self::OnExitFromCar);
    PlayerControllerForCar->OnExitAction.Subscribe(this, &Self::OnExitFromCar);

    SceneObject& camera = Camera->Owner();
    camera.SetParent(CameraParentInCar);
    ExitCar->SetActive(true);
    CanvasDRIVEX->SetActive(true);
    // Zeroed after the change of parent, because local values are relative to it: the camera lands
    // exactly on CameraParentInCar.
    camera.SetLocalPosition(Vector3::Zero);
    camera.SetLocalRotation(Quaternion::Identity);

    qorVehicleIdentity->SetDriverPostion();
    StartSeatActions();
}

void QorCharacterForDrivex::OnExitFromCar(Ref<vehicles::CarController> car) {
    // The subscription lasts for one ride; TryEnterCar takes out the next.
    PlayerControllerForCar->OnExitAction.Unsubscribe(this, &Self::OnExitFromCar);
    if (car) StandBeside(*car);

    ShotCamera->SetActive(true);
    Camera->Owner().SetActive(false);
    CanvasDRIVEX->SetActive(false);
    ExitCar->SetActive(false);
    qorVehicleIdentity->CurrentVehicle = nullptr;
    qorVehicleIdentity->exitDrivingPosition();
    CanvasPlayer->SetActive(true);
    StartSeatActions();
}

void QorCharacterForDrivex::ResetScene() {
    Scene::RequestLoad(kFirstScene);
}

/// On the side away from the steering wheel, and upright however the car stands.
void QorCharacterForDrivex::StandBeside(const vehicles::CarController& car) const {
    const SceneObject& body = car.Owner();
    // A wheel at a negative local x is on the left, which sends the character to the right. A
    // centred wheel, or none, sends it to the left.
    const bool steersOnTheLeft = car.SteerWheel && car.SteerWheel->LocalPosition().x < 0;
    const Vector3 outward = steersOnTheLeft ? body.Right() : -body.Right();
    // Half the width reaches from the middle to the side: bounds 1.8 m wide give 0.9 + 2 = 2.9 m.
    const float distance = car.Bounds().Size().x / 2 + kExitClearance;
    CharacterController->Owner().SetPose(body.Position() + outward * distance,
                                         Quaternion::LookRotation(body.Forward().WithY(0)));
}

void QorCharacterForDrivex::StartSeatActions() const {
    if (seatActions) seatActions->Invoke();
}

}  // namespace game
