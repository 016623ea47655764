/*
 * Turns the movement of a finger into a look movement that input sources can read. Pointer events
 * record whether the field is held, and each frame OnFrame takes the first touch on the right half
 * and stores its delta. OnFrame depends on the touch tracker, which is enabled on creation.
 */
#include "game/shell/FixedTouchField.h"

#include <algorithm>

#include "platform/input/InputFeed.h"
#include "platform/scene/Application.h"

namespace game {
namespace {

bool IsOnRightHalf(const Touch& touch) {
    // The middle itself counts as left: on a screen 1000 wide, 500 is left and 501 is right.
    return touch.ScreenPosition.x > Screen::Size().x / 2;
}

}  // namespace

void FixedTouchField::Describe(TypeBuilder<FixedTouchField>& type) {
    type.Field("m_isFlip_Y", &FixedTouchField::m_isFlip_Y)
        .Field("lastMultiTouchDistane", &FixedTouchField::lastMultiTouchDistane)
        .Value("TouchDist", &FixedTouchField::TouchDist);
}

void FixedTouchField::OnPointerDown(const PointerEvent& event) {
    Pressed = true;
    PointerId = event.PointerId;
    PointerOld = event.Position;
}

void FixedTouchField::OnCreate() {
    Service<TouchTracker>().Enable();
}

void FixedTouchField::OnDisable() {
    // A hidden field hears of no release, and its last movement would turn the camera for ever.
    Pressed = false;
    m_TouchDist = {};
}

void FixedTouchField::OnFrame() {
    const std::vector<Touch>& touches = Service<TouchTracker>().ActiveTouches();
    // While the field is held and no touch is reported, the last movement is kept.
    if (Pressed && touches.empty()) return;

    const auto touch = std::ranges::find_if(touches, IsOnRightHalf);
    // The end test must come before the branches below, which read the touch.
    if (!Pressed || touch == touches.end()) {
        m_TouchDist = {};
    } else if (touch->IsInProgress()) {
        m_deltaY = m_isFlip_Y ? touch->Delta.y : -touch->Delta.y;
        m_TouchDist = {touch->Delta.x, m_deltaY};
    } else if (touch->Phase != TouchPhase::None) {
        m_TouchDist = {};
    }
}

void InputValueVector2Touch::Describe(TypeBuilder<InputValueVector2Touch>& type) {
    type.Title("TouchField")
        .Category("Mobile/Touch Field")
        .Field("fixedTouchField", &InputValueVector2Touch::fixedTouchField);
}

void InputValueVector2Zoom::Describe(TypeBuilder<InputValueVector2Zoom>& type) {
    type.Title("TouchFieldZoom")
        .Category("Mobile/Touch Field Zoom")
        .Field("fixedTouchField", &InputValueVector2Zoom::fixedTouchField);
}

void TouchEvent::Describe(TypeBuilder<TouchEvent>& type) {
    type.Field("fixedTouchField", &TouchEvent::fixedTouchField)
        .Field("touchButton", &TouchEvent::touchButton)
        .Field("touchDown", &TouchEvent::touchDown);
}

void TouchEvent::OnEnable() {
    Service<InputFeed>().SetTouchesActAsMouse(true);
}

}  // namespace game
