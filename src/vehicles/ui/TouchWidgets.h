#pragma once

#include "platform/ui/Button.h"
#include "vehicles/Module.h"

namespace platform {
class Image;
}

namespace vehicles {

class CarControllerInput;

/// A button that tells of presses and of passing fingers. Hiding it lets go of it.
class ButtonCustom final : public Button {
public:
    Signal<> OnPointerEnterAction;
    Signal<> OnPointerExitAction;
    Signal<> OnPointerDownAction;
    Signal<> OnPointerUpAction;

    bool PointerEnter() const { return m_PointerEnter; }
    bool Pressed() const { return m_Pressed; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnDisable() override;

    bool m_PointerEnter = false;
    bool m_Pressed = false;
};

/// A steering wheel that a finger turns. Let go, it follows the car's slide while its steering returns to 0.
class SteerWheelUI final : public SceneComponent, public IPointerPressHandler {
public:
    float MaxSteerWheelAngle = 180;        // degrees to either side
    float SteerWheelToDefaultSpeed = 360;  // degrees a second

    static void Describe(TypeBuilder<SteerWheelUI>& type);

    void Init(Ref<CarControllerInput> userInput) { m_UserInput = userInput; }

    /// -1..1, positive to the right.
    float HorizontalControl() const { return m_HorizontalControl; }
    /// Degrees, counter-clockwise.
    float CurrentSteerAngle() const { return m_CurrentSteerAngle; }
    bool WheelIsPressed() const { return m_WheelIsPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { m_WheelIsPressed = false; }

private:
    void OnFrame() override;
    void OnDisable() override { m_WheelIsPressed = false; }

    void FollowFinger();
    Vector2 Center() const { return Owner().Position().XY(); }

    Ref<CarControllerInput> m_UserInput;
    Vector2 m_PrevTouchPos;  // from the finger to the centre
    float m_CurrentSteerAngle = 0;
    float m_HorizontalControl = 0;
    bool m_WheelIsPressed = false;
};

/// A stick whose knob follows a drag.
class MobileStickUI final : public SceneComponent, public IDragHandler {
public:
    Ref<Image> StickIcon;   // the knob
    float MaxRadius = 200;  // units
    float DeadZone = 30;    // units, on each axis

    static void Describe(TypeBuilder<MobileStickUI>& type);

    /// Each axis stays short of 1, the more so the wider the dead zone.
    Vector2 InputValue() const;
    bool IsPressed() const { return m_IsPressed; }

    void OnBeginDrag(const PointerEvent&) override { m_IsPressed = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { Release(); }

private:
    void OnDisable() override { Release(); }

    void Release();
    void MoveKnob(Vector2 position);

    Vector2 m_StickPos;
    bool m_IsPressed = false;
};

/// Degrees by which the player's car slides to the right while it runs forward; otherwise 0.
float SlideAngleOf(Ref<CarControllerInput> userInput);

}  // namespace vehicles
