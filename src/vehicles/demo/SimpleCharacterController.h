#pragma once

#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace platform {
class Camera;
class CharacterController;
}  // namespace platform

namespace vehicles {

class CarController;
class CharacterInput;
class PlayerController;

/// The demo's first-person walker, on the object of a character controller. It gets into the car that it looks at,
/// and reappears by the driver's door when the player leaves.
class SimpleCharacterController final : public SceneComponent {
public:
    Ref<platform::Camera> Camera;        // by default the scene's, or a new one
    Ref<SceneObject> CameraParent;       // the eyes
    Ref<SceneObject> CameraParentInCar;  // by default the mount of the player control's camera rig
    Ref<CharacterInput> Input;
    float MaxSpeed = 5;                            // m/s
    Ref<PlayerController> PlayerControllerForCar;  // by default the scene's, or a new one

    static void Describe(TypeBuilder<SimpleCharacterController>& type);

    /// Does nothing unless a car is within reach, straight ahead of the camera.
    void TryEnterCar();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnExitFromCar(Ref<CarController> car);

    void FindPlayerControl();
    Ref<CarController> CarInReach() const;
    void StandBeside(const CarController& car);
    void HangCameraOn(Ref<SceneObject> parent) const;

    Ref<CharacterController> m_CharacterController;
    float m_CameraVerticlaAngle = 0;  // degrees down
};

}  // namespace vehicles
