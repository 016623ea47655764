#pragma once

#include "platform/input/InputLayout.h"

namespace platform {

/// Keyboard, mouse, gamepad, touchscreen and accelerometer.
std::vector<InputLayout> StandardLayouts();

}  // namespace platform
