#pragma once

#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiRaycast.h"

namespace platform {

class Mouse;
struct Touch;

/// Turns the mouse and each finger into the pointer events of the UI under them.
class PointerDispatcher {
public:
    void Update();
    /// The presses in progress will end without a click.
    void ForgetClicks();

private:
    struct Pointer {
        PointerEvent Event;
        std::vector<Ref<SceneObject>> Hovered;  // the object under it, then that object's ancestors
        Ref<SceneObject> PressTarget;
        Ref<SceneObject> ClickTarget;
        Ref<SceneObject> DragTarget;
        Vector2 DraggedTo;
        bool IsDown = false;
        bool IsDragging = false;
    };

    void Follow(const Mouse* mouse);
    void Follow(const Touch& touch);
    Pointer& PointerOf(const Touch& touch);

    void MoveTo(Pointer& pointer, Vector2 position);
    static void Hover(Pointer& pointer, Ref<SceneObject> target);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    Pointer m_Mouse;
    std::vector<Pointer> m_Fingers;  // those that are not down are there to be used again
    std::vector<UiRaycastResult> m_Hits;
};

}  // namespace platform
