/*
 * Wraps the current accelerometer, touchscreen, mouse and keyboard in plain functions, so that
 * callers need no null checks for the optional devices.
 */
#include "vehicles/player/InputHelper.h"

#include "platform/input/InputSystem.h"
#include "platform/input/TouchTracker.h"

namespace vehicles::InputHelper {

void EnableAccelerometer() {
    if (Accelerometer* sensor = Input().Current<Accelerometer>()) Input().EnableDevice(*sensor);
}

void DisableAccelerometer() {
    if (Accelerometer* sensor = Input().Current<Accelerometer>()) Input().DisableDevice(*sensor);
}

Vector3 GetAccelerometerData() {
    const Accelerometer* sensor = Input().Current<Accelerometer>();
    return sensor ? sensor->Acceleration() : Vector3::Zero;
}

Vector2 GetNearestTouchPosition(Vector2 pos) {
    // The mouse stands in only when there is no touchscreen, not when no finger is down.
    if (!Input().Current<Touchscreen>()) {
        const Mouse* mouse = Input().Current<Mouse>();
        return mouse ? mouse->Position() : Vector2::Zero;
    }
    Vector2 nearest;
    // Infinity lets the first touch in progress win against nothing.
    float nearestDistance = kInfinity;
    for (const Touch& touch : Service<TouchTracker>().ActiveTouches()) {
        // Squares order as distances do, without a root: from the origin, (3, 4) gives 25 and
        // beats (6, 0) with 36. On a tie the earlier touch stays.
        const float distance = (touch.ScreenPosition - pos).LengthSquared();
        if (!touch.IsInProgress() || distance >= nearestDistance) continue;
        nearest = touch.ScreenPosition;
        nearestDistance = distance;
    }
    return nearest;
}

bool EscapeWasPresed() {
    return Input().WentDown(Key::Escape);
}

}  // namespace vehicles::InputHelper
