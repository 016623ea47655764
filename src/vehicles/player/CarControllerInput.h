#pragma once

#include <initializer_list>

#include "vehicles/car/ICarControl.h"
#include "vehicles/player/InitializePlayer.h"

namespace platform {
class InputAction;
struct InputContext;
enum class ActionPhase;
}  // namespace platform

namespace vehicles {

class CarLighting;
class P1Input;
enum class TurnsStates;

/// The player as a car's control source. Keyboard, mouse and gamepad reach it through the actions of `P1Input`, and
/// the on-screen controls through its setters and commands.
class CarControllerInput final : public InitializePlayer, public StoredCarControl {
public:
    float HorizontalChangeSpeed = 10;           // full turns of the steering a second
    bool RotateCameraWithMousePressed = false;  // with a touchscreen: the held left mouse button turns the camera

    Signal<> OnChangeViewAction;

    static void Describe(TypeBuilder<CarControllerInput>& type);
    CarControllerInput();
    ~CarControllerInput() override;

    bool Initialize(Ref<VehicleController> car) override;
    void Uninitialize() override;
    void OnSetPause(bool paused);

    /// The steering that is asked for, which `Horizontal` follows.
    float TargetHorizontal() const { return m_TargetHorizontal; }
    /// The latest look input.
    Vector2 ViewDelta() const { return m_ViewDelta; }
    bool ViewDeltaFromGamepad() const { return m_ViewDeltaFromGamepad; }
    /// Whether the player is turning the camera by hand. It is kept up only on a device with a touchscreen.
    bool ManualCameraRotation() const { return m_ManualCameraRotation; }
    /// True from the first binding on.
    bool IsFirstPlayer() const { return m_PlayerInputActions != nullptr; }

    void SetAcceleration(float value) { m_Controls.Acceleration = value; }
    void SetBrakeReverse(float value) { m_Controls.BrakeReverse = value; }
    void SetSteer(float value) { m_TargetHorizontal = value; }
    void SetPitch(float value) { m_Controls.Pitch = value; }
    void SetHandBrake(bool value) { m_Controls.HandBrake = value; }
    void SetBoost(bool value) { m_Controls.Boost = value; }
    void SetViewDelta(Vector2 value) { m_ViewDelta = value; }

    // A command does nothing when what it is for is not bound.
    void NextGear();
    void PrevGear();
    void SwitchLights();
    void SwitchLeftTurnSignal();
    void SwitchRightTurnSignal();
    void SwitchAlarm();
    void ConnectTrailer();
    void ResetCar();
    void RestoreCar();
    void ChangeView() { OnChangeViewAction.Raise(); }
    /// Asks the `PlayerController` at or above its object.
    void TryExitFromCar();

private:
    using InputActionDelegate = std::function<void(const InputContext&)>;

    void OnFrame() override;
    void OnDestroy() override;

    void BindActions();
    void AddAction(Ref<InputAction> action, const InputActionDelegate& handler,
                   std::initializer_list<ActionPhase> phases);
    void ReleaseActions();
    void ReleaseCar();
    void SwitchTurns(TurnsStates state);

    void UpdateManualCameraRotation();
    void ReadDebugKeys() const;

    std::unique_ptr<P1Input> m_PlayerInputActions;
    Signal<> m_OnRemoveActions;  // undoes every subscription to an action
    Ref<CarLighting> m_CarLighting;
    float m_TargetHorizontal = 0;
    Vector2 m_ViewDelta;
    bool m_ViewDeltaFromGamepad = false;
    bool m_ManualCameraRotation = false;
};

}  // namespace vehicles
