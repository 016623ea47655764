/*
 * Reads the mouse and the active touches into one Pointer apiece and calls the handlers of the UI
 * objects concerned. MoveTo raycasts and refreshes the hovered chain; Press then picks its targets
 * from that chain, so a move has to come before a press. The targets are kept until the release,
 * though a drag or ForgetClicks can clear the click target. Handlers run only on components that
 * are active and enabled.
 */
#include "platform/ui/PointerDispatcher.h"

#include <algorithm>

#include "platform/input/Cursor.h"
#include "platform/input/InputFeed.h"

namespace platform {
namespace {

constexpr float kDragThreshold = 10;  // px

template <class Handler>
const SceneComponent* AsRunningComponent(const Handler& handler) {
    // The handler interfaces do not derive from SceneComponent, so this casts across to another
    // base of the same object. The result is used unchecked: whatever implements a handler must
    // also be a SceneComponent.
    const auto* component = dynamic_cast<const SceneComponent*>(&handler);
    return component->IsActiveAndEnabled() ? component : nullptr;
}

template <class Handler>
void Send(Ref<SceneObject> target, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    if (!target) return;
    target->ForEachComponent<Handler>([&](Handler& handler) {
        if (const SceneComponent* component = AsRunningComponent(handler)) {
            Guarded(component, [&] { (handler.*handle)(event); });
        }
    });
}

template <class Handler>
Ref<SceneObject> FirstWith(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        bool handles = false;
        if (object)
            object->ForEachComponent<Handler>([&](Handler& handler) { handles |= !!AsRunningComponent(handler); });
        if (handles) return object;
    }
    return {};
}

}  // namespace

void PointerDispatcher::Update() {
    const bool isLocked = Service<Cursor>().LockMode == CursorLockMode::Locked;
    Follow(isLocked ? nullptr : Service<InputFeed>().PointingMouse());
    for (const Touch& touch : Service<TouchTracker>().ActiveTouches()) Follow(touch);
}

void PointerDispatcher::ForgetClicks() {
    m_Mouse.ClickTarget = {};
    for (Pointer& finger : m_Fingers) finger.ClickTarget = {};
}

void PointerDispatcher::Follow(const Mouse* mouse) {
    if (!mouse) {
        Release(m_Mouse, false);
        return Hover(m_Mouse, {});
    }
    MoveTo(m_Mouse, mouse->Position());
    const InputControl& button = (*mouse)[MouseButton::Left];
    // The order covers two changes in one frame. After a quick tap, the first Release finds
    // nothing down, Press starts the press and the last Release clicks. After a release and a new
    // press, the old press ends first and the new one stays down.
    if (button.WentUp()) Release(m_Mouse, true);
    if (button.WentDown()) Press(m_Mouse);
    if (!button.IsPressed()) Release(m_Mouse, true);
}

void PointerDispatcher::Follow(const Touch& touch) {
    Pointer& finger = PointerOf(touch);
    MoveTo(finger, touch.ScreenPosition);
    if (touch.Phase == TouchPhase::Began) Press(finger);
    if (touch.IsInProgress()) return;
    Release(finger, touch.Phase == TouchPhase::Ended);
    Hover(finger, {});
}

PointerDispatcher::Pointer& PointerDispatcher::PointerOf(const Touch& touch) {
    // A known id is looked for first, so that a touch keeps its state from frame to frame; a new
    // id takes over a slot that is not down.
    auto found = std::ranges::find(m_Fingers, touch.Id, [](const Pointer& finger) { return finger.Event.PointerId; });
    if (found == m_Fingers.end()) found = std::ranges::find(m_Fingers, false, &Pointer::IsDown);
    Pointer& finger = found == m_Fingers.end() ? m_Fingers.emplace_back() : *found;
    finger.Event.PointerId = touch.Id;
    return finger;
}

void PointerDispatcher::MoveTo(Pointer& pointer, Vector2 position) {
    pointer.Event.Position = position;
    RaycastUi(position, m_Hits);
    Hover(pointer, m_Hits.empty() ? nullptr : m_Hits.back().Target);
    if (pointer.IsDown) Drag(pointer);
}

void PointerDispatcher::Hover(Pointer& pointer, Ref<SceneObject> target) {
    auto& hovered = pointer.Hovered;
    // From child A to its sibling B under panel P, A exits, P stays and B enters: the chain A, P
    // becomes B, P.
    std::erase_if(hovered, [&](Ref<SceneObject> object) {
        const bool hasLeft = !object || !target || !target->IsWithin(*object);
        if (hasLeft) Send(object, &IPointerHoverHandler::OnPointerExit, pointer.Event);
        return hasLeft;
    });
    size_t entered = 0;
    for (Ref<SceneObject> object = target; object; object = object->Parent()) {
        // A hovered object's ancestors are in the chain already, so the walk can end. The growing
        // index below keeps the nearest object first, as FirstWith needs.
        if (std::ranges::count(hovered, object) > 0) break;
        hovered.insert(hovered.begin() + entered++, object);
        Send(object, &IPointerHoverHandler::OnPointerEnter, pointer.Event);
    }
}

void PointerDispatcher::Press(Pointer& pointer) {
    pointer.IsDown = true;
    pointer.DraggedTo = pointer.Event.PressPosition = pointer.Event.Position;
    pointer.Event.Delta = {};
    pointer.PressTarget = FirstWith<IPointerPressHandler>(pointer.Hovered);
    pointer.ClickTarget = FirstWith<IPointerClickHandler>(pointer.Hovered);
    pointer.DragTarget = FirstWith<IDragHandler>(pointer.Hovered);
    Send(pointer.PressTarget, &IPointerPressHandler::OnPointerDown, pointer.Event);
}

void PointerDispatcher::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.Event;
    event.Delta = event.Position - pointer.DraggedTo;
    if (!pointer.DragTarget || event.Delta == Vector2::Zero) return;
    if (!pointer.IsDragging) {
        // DraggedTo stays at the press until the drag begins, so small moves add up: 4 px and then
        // 7 px the same way make 11 and pass the threshold of 10. The first OnDrag carries all 11.
        if (event.Delta.Length() < kDragThreshold) return;
        pointer.IsDragging = true;
        // Dragging a list by one of its buttons must not click that button, while an object that
        // handles both drags and clicks keeps its click.
        if (pointer.ClickTarget != pointer.DragTarget) pointer.ClickTarget = {};
        Send(pointer.DragTarget, &IDragHandler::OnBeginDrag, event);
    }
    pointer.DraggedTo = event.Position;
    Send(pointer.DragTarget, &IDragHandler::OnDrag, event);
}

void PointerDispatcher::Release(Pointer& pointer, bool mayClick) {
    // The mouse comes here in every frame with its button up, so only the first call after a press
    // may get through.
    if (!std::exchange(pointer.IsDown, false)) return;
    // Settled before OnPointerUp runs, as that handler may change what is active. Two empty
    // targets compare equal, but Send ignores an empty one.
    const bool clicks = mayClick && pointer.ClickTarget == FirstWith<IPointerClickHandler>(pointer.Hovered);
    Send(pointer.PressTarget, &IPointerPressHandler::OnPointerUp, pointer.Event);
    if (clicks) Send(pointer.ClickTarget, &IPointerClickHandler::OnPointerClick, pointer.Event);
    if (std::exchange(pointer.IsDragging, false)) Send(pointer.DragTarget, &IDragHandler::OnEndDrag, pointer.Event);
}

}  // namespace platform
