#pragma once

#include "platform/core/Vector.h"

union SDL_Event;

namespace platform {

/// Hands an event of the keyboard, the mouse, a gamepad, the touch screen or the tilt sensor to the input system.
/// `screenSize` is in pixels; the mouse reports in points, which on a dense display are larger.
void FeedDeviceEvent(const SDL_Event& event, Vector2 screenSize, float pixelsPerPoint);

/// Makes the tilt sensor report, where there is one.
void OpenTiltSensor();

}  // namespace platform
