#pragma once

#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace vehicles {

class ButtonCustom;
class CarControllerInput;
class SteerWheelUI;

/// One way to drive on the screen. The sets share their pedals, and differ in how they steer.
///
/// A pedal stays down until its finger lifts. The other buttons hold while a finger is over them, so that it can slide
/// from one to the next. Any button may be left out.
class BaseControls : public SceneComponent {
public:
    Ref<ButtonCustom> AccelerationBtn;
    Ref<ButtonCustom> BrakeReverseBtn;
    Ref<ButtonCustom> HandBrakeBtn;
    Ref<ButtonCustom> BoostBtn;

    static void Describe(TypeBuilder<BaseControls>& type);

    /// Wires the buttons to the player's control source; once. An override calls this first.
    virtual void Init(Ref<CarControllerInput> userInput);
    Ref<CarControllerInput> UserInput() const { return m_UserInput; }

protected:
    BaseControls() = default;

    using Setter = std::function<void(CarControllerInput&, bool isHeld)>;

    void HoldWhilePressed(Ref<ButtonCustom> button, const Setter& set);
    void HoldWhileOver(Ref<ButtonCustom> button, const Setter& set);

private:
    void Wire(Signal<>& signal, const Setter& set, bool isHeld);

    Ref<CarControllerInput> m_UserInput;
};

/// Steers by the tilt of the device, and counter-steers a slide.
class AccelerometerControls final : public BaseControls {
public:
    float DeadZone = 5;                  // degrees
    float MaxAngle = 45;                 // degrees beyond the dead zone for full lock
    float AccelerometerLerpSpeed = 500;  // 1/s

    static void Describe(TypeBuilder<AccelerometerControls>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus);

    float m_HorizontalAxis = 0;
};

/// Steers with a left and a right button.
class ButtonControls final : public BaseControls {
public:
    Ref<ButtonCustom> LeftSteerBtn;
    Ref<ButtonCustom> RightSteerBtn;

    static void Describe(TypeBuilder<ButtonControls>& type);

    void Init(Ref<CarControllerInput> userInput) override;
};

/// Steers with a wheel.
class SteerWheelControls final : public BaseControls {
public:
    Ref<vehicles::SteerWheelUI> SteerWheelUI;

    static void Describe(TypeBuilder<SteerWheelControls>& type);

    void Init(Ref<CarControllerInput> userInput) override;

private:
    void OnFrame() override;
};

}  // namespace vehicles
