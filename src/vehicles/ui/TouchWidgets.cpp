/*
 * Turns touches into driving input through buttons that signal, a wheel that is turned and a stick
 * that is dragged. Pointer handlers record what is held. The wheel then reads the finger afresh in
 * its frame update and recomputes angle and output there, whereas the stick moves its knob inside
 * the drag events and works out its value on request. Disabling any of the three lets go of it, so
 * none stays held while hidden.
 */
#include "vehicles/ui/TouchWidgets.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/InputHelper.h"
#include "vehicles/ui/Gauge.h"

namespace vehicles {
namespace {

constexpr float kMinSlideSpeed = 1;  // m/s

}  // namespace

void ButtonCustom::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    m_PointerEnter = true;
    OnPointerEnterAction.Raise();
}

void ButtonCustom::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    m_PointerEnter = false;
    OnPointerExitAction.Raise();
}

void ButtonCustom::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    m_Pressed = true;
    OnPointerDownAction.Raise();
}

void ButtonCustom::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    m_Pressed = false;
    OnPointerUpAction.Raise();
}

// Each flag is cleared before its signal goes out, so a listener that asks Pressed() already gets
// false, and a button that was not held raises nothing.
void ButtonCustom::OnDisable() {
    Button::OnDisable();
    if (std::exchange(m_Pressed, false)) OnPointerUpAction.Raise();
    if (std::exchange(m_PointerEnter, false)) OnPointerExitAction.Raise();
}

void SteerWheelUI::Describe(TypeBuilder<SteerWheelUI>& type) {
    type.Field("MaxSteerWheelAngle", &SteerWheelUI::MaxSteerWheelAngle)
        .Field("SteerWheelToDefaultSpeed", &SteerWheelUI::SteerWheelToDefaultSpeed)
        .Value("HorizontalControl", &SteerWheelUI::HorizontalControl);
}

void SteerWheelUI::OnPointerDown(const PointerEvent& event) {
    m_WheelIsPressed = true;
    // Starting from where the finger lands means the wheel turns by later movement and does not
    // jump to the finger.
    m_PrevTouchPos = Center() - event.Position;
}

void SteerWheelUI::OnFrame() {
    // A slide of 45 degrees gives 0.5. Let go, a wheel with a maximum of 180 then turns to 90
    // degrees, where the two shares cancel and the steering is 0.
    const float help = SlideAngleOf(m_UserInput) / 90;
    if (m_WheelIsPressed) {
        FollowFinger();
    } else {
        m_CurrentSteerAngle =
            MoveTowards(m_CurrentSteerAngle, help * MaxSteerWheelAngle, SteerWheelToDefaultSpeed * Time::Delta());
    }
    Owner().SetRotation(Quaternion::AngleAxis(m_CurrentSteerAngle, Vector3::Forward));
    // The angle grows counter-clockwise but the output grows to the right, hence the subtraction:
    // 90 of 180 degrees without a slide steers -0.5.
    m_HorizontalControl = Clamp(help - ShareOf(m_CurrentSteerAngle, MaxSteerWheelAngle), -1, 1);
}

void SteerWheelUI::FollowFinger() {
    const Vector2 touch = Center() - InputHelper::GetNearestTouchPosition(Center());
    const float turn = SignedAngle(std::exchange(m_PrevTouchPos, touch), touch);
    m_CurrentSteerAngle = Clamp(m_CurrentSteerAngle + turn, -MaxSteerWheelAngle, MaxSteerWheelAngle);
}

void MobileStickUI::Describe(TypeBuilder<MobileStickUI>& type) {
    type.Field("StickIcon", &MobileStickUI::StickIcon).Required();
    type.Field("MaxRadius", &MobileStickUI::MaxRadius)
        .Field("DeadZone", &MobileStickUI::DeadZone)
        .Value("InputValue", &MobileStickUI::InputValue);
}

Vector2 MobileStickUI::InputValue() const {
    // With the defaults an offset of 20 gives 0, and one of 200 gives 170 / 230, about 0.74.
    const auto axis = [this](float offset) { return ShareOf(MoveTowards(offset, 0, DeadZone), MaxRadius + DeadZone); };
    return {axis(m_StickPos.x), axis(m_StickPos.y)};
}

void MobileStickUI::OnDrag(const PointerEvent& event) {
    // A finger that stayed down while the stick was hidden goes on dragging, but has to take hold anew.
    if (m_IsPressed) MoveKnob(ClampLength(m_StickPos + event.Delta, MaxRadius));
}

void MobileStickUI::Release() {
    m_IsPressed = false;
    MoveKnob(Vector2::Zero);
}

void MobileStickUI::MoveKnob(Vector2 position) {
    m_StickPos = position;
    const Ref<RectTransform> knob = StickIcon ? StickIcon->GetComponent<RectTransform>() : nullptr;
    if (knob) knob->SetAnchoredPosition(position);
}

// Without an input or a car, in reverse, or at 1 m/s and below, there is no slide to follow.
float SlideAngleOf(Ref<CarControllerInput> userInput) {
    const Ref<CarController> car = userInput ? userInput->Car() : nullptr;
    return car && car->VehicleDirection() >= 0 && car->CurrentSpeed() > kMinSlideSpeed ? car->VelocityAngle() : 0;
}

}  // namespace vehicles
