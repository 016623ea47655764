#pragma once

#include "game/Module.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scripting/InputSource.h"
#include "platform/ui/PointerEvents.h"

namespace game {

/// An invisible area of the UI. While it is held, the first finger on the right half of the screen turns the camera,
/// whether or not that is the finger that holds it.
class FixedTouchField final : public SceneComponent, public IPointerPressHandler {
public:
    Vector2 PointerOld;  // where the area was pressed
    int PointerId = 0;
    bool Pressed = false;
    bool m_isFlip_Y = true;           // true keeps the sign of the vertical movement, false inverts it
    float lastMultiTouchDistane = 0;  // stored with scenes, and not read

    static void Describe(TypeBuilder<FixedTouchField>& type);

    /// This frame's look movement, in pixels.
    Vector2 TouchDist() const { return m_TouchDist; }
    /// The field knows no pinch.
    Vector2 TouchZoom() const { return {}; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Pressed = false; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    Vector2 m_TouchDist;
    float m_deltaY = 0;
};

/// Hands the look movement to a character or a camera; zero without a field.
class InputValueVector2Touch final : public Vector2Source {
public:
    Ref<FixedTouchField> fixedTouchField;

    static void Describe(TypeBuilder<InputValueVector2Touch>& type);
    Vector2 Read() override { return fixedTouchField ? fixedTouchField->TouchDist() : Vector2(); }
};

class InputValueVector2Zoom final : public Vector2Source {
public:
    Ref<FixedTouchField> fixedTouchField;

    static void Describe(TypeBuilder<InputValueVector2Zoom>& type);
    Vector2 Read() override { return fixedTouchField ? fixedTouchField->TouchZoom() : Vector2(); }
};

/// Lets touches act as mouse input too.
class TouchEvent final : public SceneComponent {
public:
    // Stored with scenes, and not read.
    Ref<FixedTouchField> fixedTouchField;
    Ref<SceneObject> touchButton;
    bool touchDown = false;

    static void Describe(TypeBuilder<TouchEvent>& type);

private:
    void OnEnable() override;
};

}  // namespace game
