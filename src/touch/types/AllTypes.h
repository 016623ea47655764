#pragma once

#include "touch/types/AnalogStick.h"
#include "touch/types/GesturePad.h"
#include "touch/types/PushButton.h"
#include "touch/types/SteeringWheel.h"
#include "touch/types/SwipePad.h"
