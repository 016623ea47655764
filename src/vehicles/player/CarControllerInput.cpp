/*
 * Connects a player's input actions to a car: they become stored control values, or commands to
 * the car, its lights and the camera. Initialize creates a fresh action set, subscribes the
 * handlers and takes control of the car unless another driver keeps it. Each subscription leaves
 * an undo entry in m_OnRemoveActions, which rebinding, Uninitialize and OnDestroy run. Every frame
 * the steering moves toward its target, whether that came from an action or from a direct call to
 * the setter.
 */
#include "vehicles/player/CarControllerInput.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "vehicles/car/CarController.h"
#include "vehicles/lights/CarLighting.h"
#include "vehicles/player/GameController.h"
#include "vehicles/player/InputActionSets.h"
#include "vehicles/player/PlayerController.h"

namespace vehicles {
namespace {

using Self = CarControllerInput;

constexpr float kMinSquaredViewDelta = 0.05f;
constexpr float kTimeScaleStep = 0.1f;

Signal<const InputContext&>& NotificationOf(InputAction& action, ActionPhase phase) {
    if (phase == ActionPhase::Started) return action.Started;
    return phase == ActionPhase::Performed ? action.Performed : action.Canceled;
}

}  // namespace

void CarControllerInput::Describe(TypeBuilder<CarControllerInput>& type) {
    type.Base<InitializePlayer>()
        .Field("HorizontalChangeSpeed", &Self::HorizontalChangeSpeed)
        .Field("RotateCameraWithMousePressed", &Self::RotateCameraWithMousePressed);
    type.Operation("SetAcceleration", &Self::SetAcceleration)
        .Operation("SetBrakeReverse", &Self::SetBrakeReverse)
        .Operation("SetSteer", &Self::SetSteer)
        .Operation("SetPitch", &Self::SetPitch)
        .Operation("SetHandBrake", &Self::SetHandBrake)
        .Operation("SetBoost", &Self::SetBoost)
        .Operation("SetViewDelta", &Self::SetViewDelta)
        .Operation("NextGear", &Self::NextGear)
        .Operation("PrevGear", &Self::PrevGear)
        .Operation("SwitchLights", &Self::SwitchLights)
        .Operation("SwitchLeftTurnSignal", &Self::SwitchLeftTurnSignal)
        .Operation("SwitchRightTurnSignal", &Self::SwitchRightTurnSignal)
        .Operation("SwitchAlarm", &Self::SwitchAlarm)
        .Operation("ConnectTrailer", &Self::ConnectTrailer)
        .Operation("ResetCar", &Self::ResetCar)
        .Operation("RestoreCar", &Self::RestoreCar)
        .Operation("ChangeView", &Self::ChangeView)
        .Operation("TryExitFromCar", &Self::TryExitFromCar)
        .Operation("OnSetPause", &Self::OnSetPause);
}

// Defined here, where P1Input is a complete type, because the header only declares it and the
// unique_ptr has to delete it.
CarControllerInput::CarControllerInput() = default;
CarControllerInput::~CarControllerInput() = default;

// The actions are bound even when the base reports failure, which is only passed on to the caller;
// taking the car depends on Car() alone.
bool CarControllerInput::Initialize(Ref<VehicleController> car) {
    const bool isBound = InitializePlayer::Initialize(car);
    ReleaseActions();  // a binding that failed has left its own
    // The old set is replaced only after its handlers are gone, because the undo entries refer to
    // its actions.
    m_PlayerInputActions = std::make_unique<P1Input>();
    m_PlayerInputActions->Enable();
    BindActions();

    if (Car()) {
        m_CarLighting = Car()->GetComponent<CarLighting>();
        const auto drivers = Car()->Owner().GetComponents<ICarControl>();
        // One driver on the car's object that keeps it is enough to leave the control source
        // alone. The player's light and gear commands are still carried out.
        if (std::ranges::none_of(drivers, &ICarControl::KeepsCarFromPlayer)) Car()->SetCarControl(this);
    }
    return isBound;
}

// The car is given up first, while Car() can still name it. The action set is kept, disabled, so
// IsFirstPlayer stays true.
void CarControllerInput::Uninitialize() {
    ReleaseCar();
    ReleaseActions();
    m_CarLighting = nullptr;
    InitializePlayer::Uninitialize();
}

// Pauses the action set only; direct calls to the setters and commands still take effect.
void CarControllerInput::OnSetPause(bool paused) {
    if (m_PlayerInputActions) paused ? m_PlayerInputActions->Disable() : m_PlayerInputActions->Enable();
}

void CarControllerInput::NextGear() {
    if (Car()) Car()->NextGear();
}

void CarControllerInput::PrevGear() {
    if (Car()) Car()->PrevGear();
}

void CarControllerInput::SwitchLights() {
    if (m_CarLighting) m_CarLighting->SwitchMainLights();
}

void CarControllerInput::SwitchLeftTurnSignal() {
    SwitchTurns(TurnsStates::Left);
}

void CarControllerInput::SwitchRightTurnSignal() {
    SwitchTurns(TurnsStates::Right);
}

void CarControllerInput::SwitchAlarm() {
    SwitchTurns(TurnsStates::Alarm);
}

void CarControllerInput::SwitchTurns(TurnsStates state) {
    if (m_CarLighting) m_CarLighting->TurnsEnable(state);
}

void CarControllerInput::ConnectTrailer() {
    if (Car()) Car()->TryConnectDisconnectTrailer();
}

void CarControllerInput::ResetCar() {
    if (Vehicle()) Vehicle()->ResetVehicle();
}

void CarControllerInput::RestoreCar() {
    if (Vehicle()) Vehicle()->RestoreVehicle();
}

void CarControllerInput::TryExitFromCar() {
    if (const Ref<PlayerController> player = GetComponentInParent<PlayerController>()) player->ExitFromCar();
}

void CarControllerInput::OnFrame() {
    // Moves by at most HorizontalChangeSpeed times the frame time: at 10 and 0.02 s that is 0.2,
    // so going from 0 to 1 takes five frames. The other axes are stored without smoothing.
    m_Controls.Horizontal = MoveTowards(Horizontal(), m_TargetHorizontal, HorizontalChangeSpeed * Time::Delta());
    if (Input().Current<Touchscreen>()) UpdateManualCameraRotation();
    if (IsFirstPlayer()) ReadDebugKeys();
}

void CarControllerInput::OnDestroy() {
    ReleaseCar();
    ReleaseActions();
}

void CarControllerInput::BindActions() {
    using enum ActionPhase;
    // Canceled is included so that the value read on release reaches the setter too; without it
    // the last pressed value would remain.
    const auto axis = [this](Ref<InputAction> action, void (Self::*set)(float)) {
        const auto follow = [this, set](const InputContext& input) { (this->*set)(input.ReadValue<float>()); };
        AddAction(action, follow, {Started, Performed, Canceled});
    };
    const auto held = [this](Ref<InputAction> action, void (Self::*set)(bool)) {
        const auto follow = [this, set](const InputContext& input) { (this->*set)(input.Phase == Started); };
        AddAction(action, follow, {Started, Canceled});
    };
    // Listening to Started alone runs a command once per press, however long the button is held.
    const auto command = [this](Ref<InputAction> action, void (Self::*run)()) {
        AddAction(action, [this, run](const InputContext&) { (this->*run)(); }, {Started});
    };
    const auto look = [this](const InputContext& input) {
        m_ViewDelta = input.ReadValue<Vector2>();
        m_ViewDeltaFromGamepad = input.Control->Device().IsA(Gamepad::kLayout);
    };

    const P1Input::InputActions& actions = m_PlayerInputActions->Input;
    axis(actions.Acceleration, &Self::SetAcceleration);
    axis(actions.BrakeReverse, &Self::SetBrakeReverse);
    axis(actions.Steer, &Self::SetSteer);
    axis(actions.Pitch, &Self::SetPitch);
    held(actions.HandBrake, &Self::SetHandBrake);
    held(actions.Boost, &Self::SetBoost);
    command(actions.NextGear, &Self::NextGear);
    command(actions.PrevGear, &Self::PrevGear);
    command(actions.Lights, &Self::SwitchLights);
    command(actions.LeftTurnSignal, &Self::SwitchLeftTurnSignal);
    command(actions.RightTurnSignal, &Self::SwitchRightTurnSignal);
    command(actions.Alarm, &Self::SwitchAlarm);
    command(actions.ResetCar, &Self::ResetCar);
    command(actions.RestoreCar, &Self::RestoreCar);
    command(actions.ChangeView, &Self::ChangeView);
    command(actions.ConnectTrailer, &Self::ConnectTrailer);
    command(actions.EnterExit, &Self::TryExitFromCar);
    AddAction(actions.ViewDelta, look, {Started, Performed, Canceled});
}

void CarControllerInput::AddAction(Ref<InputAction> action, const InputActionDelegate& handler,
                                   std::initializer_list<ActionPhase> phases) {
    for (const ActionPhase phase : phases) {
        const SubscriptionId id = NotificationOf(*action, phase).Subscribe(this, handler);
        // The undo copies the action, phase and id because it runs after this call has returned.
        // An axis with three phases leaves three entries.
        m_OnRemoveActions.Subscribe([action, phase, id] { NotificationOf(*action, phase).Unsubscribe(id); });
    }
}

/// Disabling comes first, so that whatever is held is still heard to be let go.
void CarControllerInput::ReleaseActions() {
    if (m_PlayerInputActions) m_PlayerInputActions->Disable();
    m_OnRemoveActions.Raise();
    // Without this, a second release, such as OnDestroy after Uninitialize, would repeat every
    // undo.
    m_OnRemoveActions.Clear();
}

void CarControllerInput::ReleaseCar() {
    // Clears the control source only if it is still this object, so a driver that has taken over
    // or kept the car is not removed.
    if (Car() && Car()->CarControl().InstanceId() == InstanceId()) Car()->SetCarControl(nullptr);
}

// With RotateCameraWithMousePressed and no gamepad, the held left button decides, and a missing
// mouse counts as released. Otherwise the squared look input decides: (0.3, 0) gives 0.09 and
// counts as turning, (0.2, 0) gives 0.04 and does not.
void CarControllerInput::UpdateManualCameraRotation() {
    if (RotateCameraWithMousePressed && !m_ViewDeltaFromGamepad) {
        const Mouse* mouse = Input().Current<Mouse>();
        m_ManualCameraRotation = mouse && (*mouse)[MouseButton::Left].IsPressed();
    } else {
        m_ManualCameraRotation = m_ViewDelta.LengthSquared() > kMinSquaredViewDelta;
    }
}

// These keys bypass the action set, so OnSetPause does not silence them.
void CarControllerInput::ReadDebugKeys() const {
    const Ref<GameController> game = GameController::Instance();
    if (!game) return;
    if (Input().WentDown(Key::F3)) game->RestartScene();
    if (Input().WentDown(Key::N)) game->SetNextCar();
    if (Input().WentDown(Key::Equals)) game->ChangeTimeScale(kTimeScaleStep);
    if (Input().WentDown(Key::Minus)) game->ChangeTimeScale(-kTimeScaleStep);
}

}  // namespace vehicles
