/*
 * Binds a player to a vehicle along with the components that serve the player, and keeps track of
 * the latest player control. Initialize links the base first, then the listed components, and
 * finally marks the vehicle and moves the listener to it; Uninitialize undoes this. The static
 * functions of PlayerController find the control last registered by OnCreate, or copy one from the
 * settings.
 */
#include "vehicles/player/PlayerController.h"

#include "platform/scene/ObjectTemplate.h"
#include "vehicles/car/CarController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/sound/VehicleSFX.h"

namespace vehicles {
namespace {

// Shared through Service, so that the static functions can reach the control without a scene
// lookup.
struct LatestPlayer {
    Ref<PlayerController> Control;
};

}  // namespace

void PlayerControlBase::Describe(TypeBuilder<PlayerControlBase>& type) {
    type.Base<InitializePlayer>()
        .Field("InitializeObjects", &PlayerControlBase::InitializeObjects)
        .Field("NeedAddAudiolistinerToCar", &PlayerControlBase::NeedAddAudiolistinerToCar)
        .Field("CanExitFromCar", &PlayerControlBase::CanExitFromCar)
        .Operation("EnterInCar", &PlayerControlBase::EnterInCar)
        .Operation("ExitFromCar", &PlayerControlBase::ExitFromCar)
        .Operation("SetWorldPos", &PlayerControlBase::SetWorldPos);
}

bool PlayerControlBase::Initialize(Ref<VehicleController> vehicle) {
    // The base releases an earlier vehicle through the virtual Uninitialize, so the old car is
    // stopped and unmarked before the new one is linked.
    if (!InitializePlayer::Initialize(vehicle)) {
        Destroy(Owner());
        return false;
    }
    for (const Ref<InitializePlayer>& entry : InitializeObjects) {
        if (entry) entry->Initialize(vehicle);
    }
    vehicle->SetIsPlayerVehicle(true);
    if (const Ref<VehicleSFX> sound = ListeningSound()) sound->AddStudioListiner();
    return true;
}

void PlayerControlBase::Uninitialize() {
    // Everything that needs the old vehicle comes before the base call, which clears Car() and
    // Vehicle().
    if (const Ref<VehicleSFX> sound = ListeningSound()) sound->RemoveStudioListiner();
    if (Car()) Car()->StopEngine();
    if (Vehicle()) Vehicle()->SetIsPlayerVehicle(false);
    InitializePlayer::Uninitialize();
    for (const Ref<InitializePlayer>& entry : InitializeObjects) {
        if (entry) entry->Uninitialize();
    }
}

void PlayerControlBase::EnterInCar(Ref<CarController> car) {
    Initialize(car);
    CanExitFromCar = true;
}

void PlayerControlBase::ExitFromCar() {
    if (!CanExitFromCar) return;
    // Kept in a local, because Uninitialize clears Car() and the signal still has to carry it.
    const Ref<CarController> car = Car();
    Uninitialize();
    OnExitAction.Raise(car);
}

void PlayerControlBase::SetWorldPos(Ref<SceneObject> targetPoint) {
    Owner().SetPose(targetPoint->Position(), targetPoint->Rotation());
}

void PlayerControlBase::OnDestroy() {
    // Takes the player's mark off a vehicle that is still bound when the control is destroyed.
    if (Vehicle()) Vehicle()->SetIsPlayerVehicle(false);
}

Ref<VehicleSFX> PlayerControlBase::ListeningSound() const {
    // Initialize and Uninitialize both ask here, so the setting and a car without sound are
    // handled alike in both.
    return Car() && NeedAddAudiolistinerToCar ? Car()->VehicleSFX() : nullptr;
}

Ref<PlayerController> PlayerController::Instance() {
    const Ref<PlayerController> latest = Service<LatestPlayer>().Control;
    // A control that is already marked for destruction counts as none, even though the reference
    // is still set.
    return latest && !latest->IsDoomed() ? latest : nullptr;
}

Ref<PlayerController> PlayerController::GetOrCreatePlayerController() {
    if (!Instance()) Service<LatestPlayer>().Control = CreateFromSettings();
    return Instance();
}

Ref<PlayerController> PlayerController::CreateFromSettings() {
    const ResourcesSettings& resources = B::ResourcesSettings();
    // The platform decides alone: when its template is not set, the other one is not tried.
    const Ref<PlayerController> original = GameSettings::IsMobilePlatform() ? resources.PlayerControllerPrefab_ForMobile
                                                                            : resources.PlayerControllerPrefab;
    return original ? Instantiate(original) : nullptr;
}

void PlayerController::OnCreate() {
    // Each new control replaces the one registered before.
    Service<LatestPlayer>().Control = this;
}

}  // namespace vehicles
