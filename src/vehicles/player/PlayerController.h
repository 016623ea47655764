#pragma once

#include "vehicles/player/InitializePlayer.h"

namespace vehicles {

class VehicleSFX;

/// What every player control does: it binds a list of components to a vehicle together with itself, makes that the
/// player's vehicle, and stops its engine when the player lets go.
class PlayerControlBase : public InitializePlayer {
public:
    std::vector<Ref<InitializePlayer>> InitializeObjects;  // bound and released in this order
    bool NeedAddAudiolistinerToCar = true;
    bool CanExitFromCar = false;

    /// Carries the car that was left; none for any other vehicle.
    Signal<Ref<CarController>> OnExitAction;

    static void Describe(TypeBuilder<PlayerControlBase>& type);

    /// Without a vehicle, it destroys its own object.
    bool Initialize(Ref<VehicleController> vehicle) override;
    void Uninitialize() override;

    /// Binds the car so that the player may leave it again.
    void EnterInCar(Ref<CarController> car);
    void ExitFromCar();
    /// Takes the pose of that object.
    void SetWorldPos(Ref<SceneObject> targetPoint);

protected:
    PlayerControlBase() = default;

    void OnDestroy() override;

private:
    /// The sound component that gets the player's ears, or none.
    Ref<VehicleSFX> ListeningSound() const;
};

/// The player control of the vehicle scenes.
class PlayerController final : public PlayerControlBase {
public:
    /// The one that was created last, or none.
    static Ref<PlayerController> Instance();
    /// These two give none when the settings have no template for this kind of device.
    static Ref<PlayerController> GetOrCreatePlayerController();
    static Ref<PlayerController> CreateFromSettings();

private:
    void OnCreate() override;
};

}  // namespace vehicles
