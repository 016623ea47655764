#pragma once

#include "vehicles/ui/CarStateUI.h"

namespace game {

/// The game's driving display: speed, gear, turbo, boost and the health of wheels and engine. Unlike the head-up
/// display it leaves the tachometer alone, and its warning icons stay invisible.
class CarDashStateUI final : public vehicles::CarStateDisplay {};

}  // namespace game
