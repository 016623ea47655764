#pragma once

#include "platform/core/Vector.h"
#include "vehicles/Module.h"

/// Questions to the devices, each with a quiet answer when its device is missing.
namespace vehicles::InputHelper {

void EnableAccelerometer();
void DisableAccelerometer();
/// In g.
Vector3 GetAccelerometerData();

/// The finger nearest to a point of the screen, or zero without one. Without a touchscreen, the mouse.
Vector2 GetNearestTouchPosition(Vector2 pos);

/// Whether the key went down in this frame.
bool EscapeWasPresed();

}  // namespace vehicles::InputHelper
