#include "vehicles/Module.h"

#include "platform/core/TypeRegistry.h"
#include "vehicles/VehicleAttachments.h"
#include "vehicles/Wheel.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/car/CarController.h"
#include "vehicles/car/TrailerController.h"
#include "vehicles/ground/GroundDetection.h"
#include "vehicles/ground/GroundEntity.h"
#include "vehicles/lights/CarLighting.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/GameController.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/sound/CarSFX.h"

namespace vehicles {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Settings, GameSettings, ResourcesSettings, LayerSettings>();
    types.Add<GroundDetection, ObjectGroundEntity, TerrainGroundEntity>();
    types.Add<DamageableObject, MoveableDO>();
    types.Add<VehicleController, CarController, TrailerController, Wheel>();
    types.Add<SetCOMRB, AerodynamicForce, LookAtTransform>();
    types.Add<VehicleSFX, CarSFX>();
    types.Add<GlassDO, LightObject, CarLighting>();
    types.Add<InitializePlayer, PlayerController, GameController, CarControllerInput>();
    types.Add<CameraController>();
}

}  // namespace vehicles
