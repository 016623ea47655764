#pragma once

#include "vehicles/support/Singleton.h"

namespace platform {
class TextLabel;
}

namespace vehicles {

class CarController;
class InitializePlayer;
class VehicleController;

/// Starts play in a vehicle scene: it finds or spawns the player's car, and binds a player control to it.
class GameController final : public Singleton<GameController> {
public:
    /// There is one player.
    static constexpr bool SplitScreen = false;

    Ref<TextLabel> TimeScaleText;                  // optional; shown while time runs slow or fast
    std::vector<Ref<SceneObject>> StartPositions;  // the first is for a spawned car; by default those tagged "Respawn"
    std::vector<Ref<CarController>> AllCars;       // the scene's other cars are added behind these
    Ref<InitializePlayer> Player1;                 // by default a copy of the settings' player control
    Ref<CarController> PlayerCar1;                 // by default the first car

    static void Describe(TypeBuilder<GameController>& type);

    /// As of the scene's start.
    const std::vector<Ref<VehicleController>>& AllVehicles() const { return m_AllVehicles; }

    /// Binds `player`, or else a new player control, to the car, and gives it; none if there is no template for one.
    Ref<InitializePlayer> UpdateSelectedCar(Ref<InitializePlayer> player, Ref<CarController> car);
    void UpdateSelectedCars() { Player1 = UpdateSelectedCar(Player1, PlayerCar1); }
    void SetNextCar();
    void RestartScene();
    /// The scale stays within 0.1 to 2.
    void ChangeTimeScale(float delta);

private:
    void OnStart() override;

    void CollectVehicles();
    void SpawnPlayerCar();

    std::vector<Ref<VehicleController>> m_AllVehicles;
};

}  // namespace vehicles
