/*
 * Turns touches, tilt and an on-screen wheel into calls on the player's CarControllerInput. Init
 * stores that input and subscribes the shared buttons, and a derived set adds its own steering.
 * Steering buttons write to the input when an event comes, while the tilt and wheel sets write a
 * new value every frame. Until Init has supplied an input, the frame handlers do nothing.
 */
#include "vehicles/ui/ControlSets.h"

#include "platform/scene/Application.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/InputHelper.h"
#include "vehicles/ui/TouchWidgets.h"

namespace vehicles {
namespace {

constexpr float kDegreesPerG = 90;    // of tilt, taken as linear
constexpr float kFullLockSlide = 90;  // degrees of slide that are answered with full lock

}  // namespace

void BaseControls::Describe(TypeBuilder<BaseControls>& type) {
    type.Field("AccelerationBtn", &BaseControls::AccelerationBtn)
        .Field("BrakeReverseBtn", &BaseControls::BrakeReverseBtn)
        .Field("HandBrakeBtn", &BaseControls::HandBrakeBtn)
        .Field("BoostBtn", &BaseControls::BoostBtn);
}

// Each call adds subscriptions, so a second one would make every press act twice.
void BaseControls::Init(Ref<CarControllerInput> userInput) {
    m_UserInput = userInput;
    HoldWhilePressed(AccelerationBtn, &CarControllerInput::SetAcceleration);
    HoldWhilePressed(BrakeReverseBtn, &CarControllerInput::SetBrakeReverse);
    HoldWhileOver(HandBrakeBtn, &CarControllerInput::SetHandBrake);
    HoldWhileOver(BoostBtn, &CarControllerInput::SetBoost);
}

void BaseControls::HoldWhilePressed(Ref<ButtonCustom> button, const Setter& set) {
    if (!button) return;
    Wire(button->OnPointerDownAction, set, true);
    Wire(button->OnPointerUpAction, set, false);
}

void BaseControls::HoldWhileOver(Ref<ButtonCustom> button, const Setter& set) {
    if (!button) return;
    Wire(button->OnPointerEnterAction, set, true);
    Wire(button->OnPointerExitAction, set, false);
}

void BaseControls::Wire(Signal<>& signal, const Setter& set, bool isHeld) {
    // The setter is copied into the handler, since the reference may be to a temporary that is
    // gone when the signal fires. The input is looked up at that moment and not captured, so an
    // empty one makes the button do nothing.
    signal.Subscribe(this, [this, set, isHeld] {
        if (m_UserInput) set(*m_UserInput, isHeld);
    });
}

void AccelerometerControls::Describe(TypeBuilder<AccelerometerControls>& type) {
    type.Base<BaseControls>()
        .Field("DeadZone", &AccelerometerControls::DeadZone)
        .Field("MaxAngle", &AccelerometerControls::MaxAngle)
        .Field("AccelerometerLerpSpeed", &AccelerometerControls::AccelerometerLerpSpeed);
}

void AccelerometerControls::OnCreate() {
    Application::FocusChanged().Subscribe(this, &AccelerometerControls::OnFocusChanged);
}

void AccelerometerControls::OnEnable() {
    // The sensor is requested while this set is enabled and released in OnDisable.
    InputHelper::EnableAccelerometer();
}

void AccelerometerControls::OnDisable() {
    InputHelper::DisableAccelerometer();
}

void AccelerometerControls::OnFocusChanged(bool hasFocus) {
    // The subscription from OnCreate outlives a switch to another set, so a hidden set must not
    // turn the sensor on when the focus returns.
    if (hasFocus && Owner().IsActiveInHierarchy()) InputHelper::EnableAccelerometer();
}

void AccelerometerControls::OnFrame() {
    if (!UserInput()) return;
    const float tilt = InputHelper::GetAccelerometerData().x * kDegreesPerG;
    // The dead zone is taken off the tilt and not just cut out, so steering grows from 0 at its
    // edge without a jump. A reading of 0.3 is 27 degrees, which leaves 22, and 22 / 45 is about
    // 0.49. With the default values full lock comes at 50 degrees.
    float steer = Abs(tilt) > DeadZone ? Clamp(MoveTowards(tilt, 0, DeadZone) / MaxAngle, -1, 1) : 0;
    const Ref<CarController> car = UserInput()->Car();
    // A slide of 18 degrees adds 0.2 to the steering. With the hand brake on nothing is added, and
    // the driver steers the slide alone.
    if (car && !car->InHandBrake()) steer += SlideAngleOf(UserInput()) / kFullLockSlide;

    // Clamped again because tilt and slide can add up to more than full lock: 0.9 and 0.2 become
    // 1.
    m_HorizontalAxis = Lerp(m_HorizontalAxis, Clamp(steer, -1, 1), AccelerometerLerpSpeed * Time::Delta());
    UserInput()->SetSteer(m_HorizontalAxis);
}

void ButtonControls::Describe(TypeBuilder<ButtonControls>& type) {
    type.Base<BaseControls>()
        .Field("LeftSteerBtn", &ButtonControls::LeftSteerBtn)
        .Field("RightSteerBtn", &ButtonControls::RightSteerBtn);
}

void ButtonControls::Init(Ref<CarControllerInput> userInput) {
    BaseControls::Init(userInput);
    // SetSteer takes a number where the shared wiring passes a flag, so these map held to full
    // lock on one side and released to the centre.
    HoldWhileOver(LeftSteerBtn, [](CarControllerInput& input, bool isHeld) { input.SetSteer(isHeld ? -1 : 0); });
    HoldWhileOver(RightSteerBtn, [](CarControllerInput& input, bool isHeld) { input.SetSteer(isHeld ? 1 : 0); });
}

void SteerWheelControls::Describe(TypeBuilder<SteerWheelControls>& type) {
    // Required, because Init and OnFrame use the wheel without testing it.
    type.Base<BaseControls>().Field("SteerWheelUI", &SteerWheelControls::SteerWheelUI).Required();
}

void SteerWheelControls::Init(Ref<CarControllerInput> userInput) {
    BaseControls::Init(userInput);
    SteerWheelUI->Init(userInput);
}

void SteerWheelControls::OnFrame() {
    // Written every frame, so the wheel's value replaces any steering that another source has set
    // on this input.
    if (UserInput()) UserInput()->SetSteer(SteerWheelUI->HorizontalControl());
}

}  // namespace vehicles
