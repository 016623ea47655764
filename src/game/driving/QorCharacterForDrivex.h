#pragma once

#include "game/Module.h"
#include "platform/scene/SceneComponent.h"

namespace platform {
class Actions;
class Camera;
class Character;
}  // namespace platform

namespace vehicles {
class CarController;
}

namespace game {

class QorPlayerControlForDrivex;
class QorVehicleIdentity;

/// Hands the player over between the character on foot and a car: it switches the cameras and the interfaces, binds
/// the player control and fills the seat. What becomes of the body on foot meanwhile is up to `seatActions`.
class QorCharacterForDrivex final : public SceneComponent {
public:
    Ref<platform::Camera> Camera;        // on while driving
    Ref<SceneObject> CameraParentInCar;  // where that camera is hung, and stays
    Ref<Character> CharacterController;
    Ref<QorPlayerControlForDrivex> PlayerControllerForCar;
    Ref<vehicles::CarController> CarController;  // the car at whose door the character stands; the doors write it

    Ref<SceneObject> ShotCamera;    // on while on foot
    Ref<SceneObject> CanvasDRIVEX;  // on while driving
    Ref<SceneObject> CanvasPlayer;  // on while on foot
    Ref<SceneObject> ExitCar;       // on while driving
    Ref<QorVehicleIdentity> qorVehicleIdentity;
    Ref<Actions> seatActions;  // optional; started as the last step of entering, and of leaving

    static void Describe(TypeBuilder<QorCharacterForDrivex>& type);

    /// Changes nothing unless the character is at the door of a car that has a seat.
    void TryEnterCar();
    /// Puts the character back on foot beside the car; where it is, when the car is gone.
    void OnExitFromCar(Ref<vehicles::CarController> car);
    /// Starts the game over, from its first scene.
    void ResetScene();

private:
    void StandBeside(const vehicles::CarController& car) const;
    void StartSeatActions() const;
};

}  // namespace game
