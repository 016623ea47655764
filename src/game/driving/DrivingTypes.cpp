/*
 * Adds the driving components to the type registry that the caller passes in, and keeps no state
 * of its own.
 */
#include "game/driving/CarDashStateUI.h"
#include "game/driving/CheckSpeed.h"
#include "game/driving/QorCameraIndexIdentity.h"
#include "game/driving/QorCharacterForDrivex.h"
#include "game/driving/QorIdentityColliderVehicle.h"
#include "game/driving/QorPlayerControlForDrivex.h"
#include "game/driving/QorRiggingModule.h"
#include "game/driving/QorVehicleIdentity.h"
#include "game/driving/RigWeightAdjustLerp.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterDrivingTypes(TypeRegistry& types) {
    types.Add<QorCharacterForDrivex, QorPlayerControlForDrivex, QorVehicleIdentity, QorIdentityColliderVehicle>();
    types.Add<QorCameraIndexIdentity, CarDashStateUI>();
    // QorRiggingBone shares a header with its module but is a component in its own right, so it is
    // listed separately.
    types.Add<QorRiggingModule, QorRiggingBone, RigWeightAdjustLerp, CheckSpeed>();
}

}  // namespace game
