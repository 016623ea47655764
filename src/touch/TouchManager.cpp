/*
 * Turns the tracker's touches into three signals, once a frame, and connects controls to them.
 * Register() and Unregister() are called as a control is enabled and disabled, and each also
 * switches the tracker. The signals carry every touch to every subscriber; the control's area
 * decides whether the touch concerns it.
 */
#include "touch/TouchManager.h"

#include "touch/TouchControl.h"

namespace touch {

void TouchManager::Register(TouchControl& control) {
    const Ref<TouchManager> manager = Instance();
    if (!manager) return;
    manager->EventTouchBegin.Subscribe(&control, &TouchControl::OnInteractBegin);
    manager->EventTouchMove.Subscribe(&control, &TouchControl::OnInteractDrag);
    manager->EventTouchEnd.Subscribe(&control, &TouchControl::OnInteractEnd);
    Service<TouchTracker>().Enable();
}

void TouchManager::Unregister(TouchControl& control) {
    if (Application::IsShuttingDown()) return;
    Service<TouchTracker>().Disable();
    const Ref<TouchManager> manager = Existing();
    if (!manager) return;
    manager->EventTouchBegin.Unsubscribe(&control, &TouchControl::OnInteractBegin);
    manager->EventTouchMove.Unsubscribe(&control, &TouchControl::OnInteractDrag);
    manager->EventTouchEnd.Unsubscribe(&control, &TouchControl::OnInteractEnd);
}

void TouchManager::OnFrame() {
    // With the tracker off there is nothing to hand out.
    const TouchTracker& tracker = Service<TouchTracker>();
    if (!tracker.IsEnabled()) return;
    for (const Touch& touch : tracker.ActiveTouches()) {
        switch (touch.Phase) {
            case TouchPhase::Began: EventTouchBegin.Raise(touch); break;
            case TouchPhase::Moved:
            // A resting finger must be reported too, because holds are timed in the drag path:
            // without it, a still finger would never reach its hold time.
            case TouchPhase::Stationary: EventTouchMove.Raise(touch); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: EventTouchEnd.Raise(touch); break;
            case TouchPhase::None: break;
        }
    }
}

}  // namespace touch
